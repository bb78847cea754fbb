#pragma once
#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/ui/Widgets.h"

// What the six money counters of the job-complete page share: the result sequence gives a counter
// its target and raises its start flag; the counter brings the shown value to the target and
// writes it with a "$" every frame. The classes differ only in how they count and write.
class ResultCounter : public Behaviour, public SceneRefs {
public:
  bool _startCounter = false;
  float _rewards = 0.0f;
  float _earnedRewards = 0.0f;
  Ref<Text> _thistext;
  bool _dbgTest = false;

  void Start() override;
  void Update() override;

protected:
  enum class Counting { Jumps, CountsUp };
  enum class Shown { AsIs, WithoutSign };
  ResultCounter(Counting counting, Shown shown, bool logsAtStart)
      : counting_(counting), shown_(shown), logsAtStart_(logsAtStart) {}

private:
  void VisitSceneRefs(SceneRefVisitor& v) const override;
  Counting counting_;
  Shown shown_;
  bool logsAtStart_;
};

// The time bonus.
class TotalTImeBonus : public ResultCounter {
public:
  TotalTImeBonus() : ResultCounter(Counting::Jumps, Shown::AsIs, false) {}
};

// The distance bonus.
class DistanceBonus : public ResultCounter {
public:
  DistanceBonus() : ResultCounter(Counting::Jumps, Shown::AsIs, true) {}
};

// The job's money.
class JobMoneyBonus : public ResultCounter {
public:
  JobMoneyBonus() : ResultCounter(Counting::Jumps, Shown::AsIs, false) {}
};

// The goods-damage charge; a negative one (goods above 100) shows without its sign.
class GoodDamageCharges : public ResultCounter {
public:
  GoodDamageCharges() : ResultCounter(Counting::Jumps, Shown::WithoutSign, false) {}
};

// The traffic charge.
class TrafficViolationCharges : public ResultCounter {
public:
  TrafficViolationCharges() : ResultCounter(Counting::Jumps, Shown::AsIs, false) {}
};

// The total, which counts up visibly.
class TotalRevenueBonus : public ResultCounter {
public:
  TotalRevenueBonus() : ResultCounter(Counting::CountsUp, Shown::AsIs, true) {}
};
