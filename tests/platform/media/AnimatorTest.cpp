/*
 * Checks that an animator parameter takes its type from its first set, and that a mismatched write
 * is logged and ignored.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/media/Animator.h"
#include "support/TestWorld.h"

namespace {

class AnimatorTest : public TestWorld {};

TEST_F(AnimatorTest, ParametersKeepTheTypeOfTheirFirstSet) {
  auto* a = GameObject::Create("Passenger")->AddComponent<Animator>();
  EXPECT_EQ(a->GetInteger("AnimeNum"), 0);  // never set
  // Reading an unset parameter doesn't create it.
  EXPECT_FALSE(a->HasParameter("AnimeNum"));

  a->SetInteger("AnimeNum", 2);
  a->SetInteger("AnimeNum", 5);
  a->SetBool("Sit", true);
  EXPECT_EQ(a->GetInteger("AnimeNum"), 5);
  EXPECT_TRUE(a->GetBool("Sit"));

  a->SetFloat("AnimeNum", 1.5f);  // wrong type: refused, value kept
  EXPECT_EQ(a->GetInteger("AnimeNum"), 5);
  EXPECT_TRUE(Logged("animator Passenger: parameter 'AnimeNum' is not a float"));
  // A stored true isn't converted to 1 when read as a float.
  EXPECT_FLOAT_EQ(a->GetFloat("Sit"), 0.0f);
}

}  // namespace
