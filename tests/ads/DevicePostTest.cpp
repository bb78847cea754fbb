/*
 * Tests the post of device information that an exit panel makes when it starts, and the web
 * request layer beneath it, against a local https server. The fixture sets a key, a certificate
 * and fixed device values; a test then builds a panel or posts directly, runs frames and reads
 * what the server received. Requests progress in real time while their callbacks arrive through
 * frames, so waits are bounded loops that mix both. The last tests cover the promotional pictures
 * the same panel shows.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "LoopbackHttps.h"
#include "TestWorld.h"
#include "ads/promo/Exit_Ads.h"
#include "ads/promo/Sprite_Saver.h"
#include "platform/device/SystemInfo.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Widgets.h"

namespace {

// 32 lower-case hexadecimal digits, the form the panel accepts; it is also the text searched for
// in the log.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// A port on the loopback address that nothing listens on.
int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port was left 0, so the system picks a free one; getsockname then reads which it was, and
  // closing the socket leaves nobody listening there.
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

class DevicePost : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    setenv("CITYDRIVE_PUBLISHER_API_KEY", kKey, 1);
    WebRequest::certificateFile = server.cert();
    WebRequest::timeoutMilliseconds = 10000;
    // These values are static and shared by the whole test program, so they are kept here and put
    // back in TearDown.
    saved = {SystemInfo::deviceUniqueIdentifier, SystemInfo::deviceModel, SystemInfo::systemMemorySize,
             SystemInfo::operatingSystem};
    SystemInfo::deviceUniqueIdentifier = "id-42";
    SystemInfo::deviceModel = "Phone 7";
    SystemInfo::systemMemorySize = 3072;
    SystemInfo::operatingSystem = "Android OS 13 / API-33";
  }
  void TearDown() override {
    // Comes first: callbacks hold references to locals of the test body, which are gone by now,
    // and a request cancelled here never runs its callback.
    WebRequest::Shutdown();
    WebRequest::certificateFile.clear();
    unsetenv("CITYDRIVE_PUBLISHER_API_KEY");
    SystemInfo::deviceUniqueIdentifier = saved.id;
    SystemInfo::deviceModel = saved.model;
    SystemInfo::systemMemorySize = saved.ram;
    SystemInfo::operatingSystem = saved.os;
    TestWorld::TearDown();
  }

  // An exit panel that starts in the next frame.
  Exit_Ads* Panel(const std::string& endpoint) {
    Exit_Ads* ads = nullptr;
    Build([&] {
      GameObject* panel = GameObject::Create("ExitPanel");
      ads = panel->AddComponent<Exit_Ads>();
      ads->adsImg1 = GameObject::Create("adsImg1", panel->transform())->AddComponent<Image>();
      ads->adsImg2 = GameObject::Create("adsImg2", panel->transform())->AddComponent<Image>();
      ads->adsImg3 = GameObject::Create("adsImg3", panel->transform())->AddComponent<Image>();
      // Set before the panel's first frame, in which it starts and reads the endpoint.
      ads->phpURLUserData = endpoint;
    });
    return ads;
  }

  // Frames run until the result has come (bounded), each a short real-time wait apart.
  void FramesUntil(const std::optional<WebResult>& result) {
    // At most 1000 rounds of 10 ms, so at least 10 s, as long as the request timeout. If nothing
    // has come by then the result stays empty, and callers must assert it before use.
    for (int i = 0; i < 1000 && !result; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  bool KeyLogged() const {
    for (const LogEntry& e : Log::Entries())
      if (e.text.find(kKey) != std::string::npos) return true;
    return false;
  }

  // As a member it exists before SetUp asks for its certificate and outlasts the Shutdown in
  // TearDown.
  LoopbackHttps server;
  // SetUp fills this by position, so the order id, model, ram, os must match its list; two swapped
  // texts would still compile.
  struct {
    std::string id, model;
    int ram;
    std::string os;
  } saved;
};

TEST_F(DevicePost, ReachesTheServerWithTheSixFieldsInOrderEachOneValue) {
  // Unless it is encoded, this model name would add a second userType field to the form.
  SystemInfo::deviceModel = "X&userType=2 é";
  Panel(server.Url("/push_user_data.php"));
  Frames(1);
  EXPECT_TRUE(Logged("Trying to push user data to server"));
  // The request travels on its own time, so the server has to have it before received() is read.
  ASSERT_TRUE(server.WaitFor(1));

  const auto got = server.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].path, "/push_user_data.php");
  EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
  // In the encoded name "&" becomes %26, "=" becomes %3D, the space "+", and "é" its two UTF-8
  // bytes %C3%A9. The userType inside it thus stays text, and the real one at the end is 1.
  EXPECT_EQ(got[0].body, std::string("apiKey=") + kKey +
                             "&deviceId=id-42&deviceName=X%26userType%3D2+%C3%A9&ramSize=3072"
                             "&osVersion=Android+OS+13+%2F+API-33&userType=1");
  // The key went only into the body.
  Frames(2);
  EXPECT_FALSE(KeyLogged());
  // Nor was anything stored.
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

TEST_F(DevicePost, NoValidKeyNoPostAndOneFixedLine) {
  // Each key breaks the form in one way: empty, upper case, 31 digits, 33 digits, and 32
  // characters with a space among them.
  for (const char* key : {"", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde",
                          "0123456789abcdef0123456789abcdef0", "0123456789abcdef 123456789abcdef"}) {
    SCOPED_TRACE(key);
    // Clearing per key makes sure the line found below was logged for this key and not for an
    // earlier one.
    Log::Clear();
    setenv("CITYDRIVE_PUBLISHER_API_KEY", key, 1);
    // An empty variable leaves the user's file, which points at nothing here.
    setenv("XDG_CONFIG_HOME", "/nonexistent/citydrive-test", 1);
    Panel(server.Url("/push_user_data.php"));
    Frames(1);
    EXPECT_TRUE(Logged("No valid publisher API key is set; the device information is not sent"));
    EXPECT_EQ(WebRequest::pending(), 0);
    for (const LogEntry& e : Log::Entries()) {
      // An empty text is found at position 0 of any line, so the search makes sense only for a key
      // with characters.
      if (*key) {
        EXPECT_EQ(e.text.find(key), std::string::npos) << e.text;
      }
    }
  }
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_TRUE(server.received().empty());
}

TEST_F(DevicePost, AnEndpointThatIsNotHttpsIsRefusedBeforeAnythingIsSent) {
  // Refused in turn: plain http, no scheme, another scheme, https without a host, and an empty
  // address.
  for (const std::string& endpoint :
       {"http://127.0.0.1:" + std::to_string(server.port()) + "/push", std::string("127.0.0.1/push"),
        std::string("ftp://127.0.0.1/push"), std::string("https://"), std::string()}) {
    SCOPED_TRACE(endpoint);
    Log::Clear();
    Panel(endpoint);
    Frames(1);
    EXPECT_TRUE(Logged("The user-data endpoint is not an https address; the device information is not sent"));
    EXPECT_EQ(WebRequest::pending(), 0);
  }

  // The transport refuses plain http too, without a connection.
  std::optional<WebResult> result;
  WWWForm form;
  form.AddField("apiKey", kKey);
  WebRequest::Post("http://127.0.0.1:" + std::to_string(server.port()) + "/push", form,
                   [&](const WebResult& r) { result = r; });
  // The refusal also reaches the caller through the callback, so the result is waited for like
  // that of a real request.
  FramesUntil(result);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  EXPECT_TRUE(server.received().empty());
  EXPECT_FALSE(KeyLogged());
}

TEST_F(DevicePost, ARedirectToAnotherHostIsNotFollowed) {
  // The target is the same server under another host name, so a followed redirect would show up as
  // a second received request.
  server.RedirectFrom("/push", server.Url("/stolen", "localhost"));
  std::optional<WebResult> result;
  WWWForm form;
  form.AddField("apiKey", kKey);
  WebRequest::Post(server.Url("/push"), form, [&](const WebResult& r) { result = r; });
  FramesUntil(result);
  ASSERT_TRUE(result);
  // The redirect answer itself is handed to the caller, with its status but not as a success.
  EXPECT_EQ(result->status, 302);
  EXPECT_FALSE(result->ok);
  const auto got = server.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].path, "/push");
}

TEST_F(DevicePost, ACertificateThatIsNotTrustedIsRefused) {
  WebRequest::certificateFile.clear();  // the system's bundle does not know the test's certificate
  std::optional<WebResult> result;
  WebRequest::Post(server.Url("/push"), WWWForm{}, [&](const WebResult& r) { result = r; });
  FramesUntil(result);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok);
  // Status 0 means that no HTTP answer came at all, unlike the 302 of a redirect.
  EXPECT_EQ(result->status, 0);
  EXPECT_TRUE(server.received().empty());
}

TEST_F(DevicePost, AnUnreachableEndpointBlocksNoFrameAndLosesNothing) {
  PlayerPrefs::SetInt("MyMoney", 700);
  Panel("https://127.0.0.1:" + std::to_string(ClosedPort()) + "/push");
  Frames(1);
  // The panel's start has queued the post, and the frame returned without waiting for it.
  EXPECT_EQ(WebRequest::pending(), 1);
  // The frames go on while the request fails by itself.
  for (int i = 0; i < 1000 && WebRequest::pending() > 0; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The loop can also end by running out of rounds; this tells the two endings apart.
  EXPECT_EQ(WebRequest::pending(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 700);
  EXPECT_TRUE(Log::Entries().size() >= 1u);
  EXPECT_FALSE(KeyLogged());
}

TEST_F(DevicePost, ARequestStillInFlightAtExitIsCancelledAndItsCallbackNeverRuns) {
  server.HoldAt("/slow");
  bool called = false;
  WebRequest::Post(server.Url("/slow"), WWWForm{}, [&](const WebResult&) { called = true; });
  // Makes sure the request has reached the server and is held there, not merely queued, before it
  // is cancelled.
  ASSERT_TRUE(server.WaitFor(1));
  Frames(5);  // the frames are not held up by the request
  EXPECT_EQ(WebRequest::pending(), 1);
  WebRequest::Shutdown();
  EXPECT_EQ(WebRequest::pending(), 0);
  // Gives a late callback the chance to run, so the check below means something.
  Frames(2);
  EXPECT_FALSE(called);
}

// The pictures: all three shown in order when the holder has its first one; none changed when
// it lacks it; skipped without a holder, and the post is still made.
struct PictureCase {
  int s1, s2, s3;  // index into the pictures, -1 for none
  bool holder;
  int want1, want2, want3;  // 3: the slot's picture from before
};

// GoogleTest finds this by its name and uses it to show a parameter, such as holder_0_-1_-1, in
// place of raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << (c.holder ? "holder_" : "no_holder_") << c.s1 << "_" << c.s2 << "_" << c.s3; }

class DevicePostPictures : public DevicePost, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(DevicePostPictures, ThePanelShowsTheHeldPicturesOnlyWhenTheFirstIsSet) {
  // Static, because the panel's images still point at these until TearDown, which runs after the
  // test body has returned.
  static Sprite pictures[4] = {Sprite("a"), Sprite("b"), Sprite("c"), Sprite("before")};
  // Turns -1 into null, which stands for an unset picture in the holder as well as for an expected
  // empty slot.
  auto at = [](int i) { return i < 0 ? nullptr : &pictures[i]; };
  const PictureCase& k = GetParam();
  if (k.holder)
    Build([&] {
      // The holder is built ahead of the panel, so it is there when the panel starts.
      auto* holder = GameObject::Create("Sprite_Saver")->AddComponent<Sprite_Saver>();
      holder->s1 = at(k.s1);
      holder->s2 = at(k.s2);
      holder->s3 = at(k.s3);
    });
  Exit_Ads* ads = Panel(server.Url("/push"));
  // Marks each slot between building and starting the panel; a slot the start leaves alone still
  // shows picture 3 afterwards.
  for (Image* slot : {ads->adsImg1.get(), ads->adsImg2.get(), ads->adsImg3.get()}) slot->sprite = &pictures[3];
  Frames(1);
  EXPECT_EQ(ads->adsImg1->sprite.get(), at(k.want1));
  EXPECT_EQ(ads->adsImg2->sprite.get(), at(k.want2));
  EXPECT_EQ(ads->adsImg3->sprite.get(), at(k.want3));
  EXPECT_EQ(WebRequest::pending(), 1);
}

// In the second case the holder has only its first picture, so the other two slots are emptied,
// not left at 3. In the third the first is missing, so the held 1 and 2 are ignored and all slots
// keep 3.
INSTANTIATE_TEST_SUITE_P(Holders, DevicePostPictures,
                         ::testing::Values(PictureCase{0, 1, 2, true, 0, 1, 2}, PictureCase{0, -1, -1, true, 0, -1, -1},
                                           PictureCase{-1, 1, 2, true, 3, 3, 3},
                                           PictureCase{-1, -1, -1, false, 3, 3, 3}));

}  // namespace
