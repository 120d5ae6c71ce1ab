/*
 * Runs the install report, the score calls and the push registration against a loopback HTTP
 * server and compares the request targets that arrive with the keys left in the main shared object
 * and in the save folder. Calls return before their answers are in, so a test pumps the runtime to
 * let them arrive. Where a key from one table row would spoil the next, the row boots again or
 * clears the object first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesTest.h"
#include "runtime/net/Http.h"
#include "runtime/store/SharedObject.h"
#include "runtime/system/System.h"
#include "services/KxPushIOS.h"
#include "services/MyDB.h"

namespace veltrana::testing {
namespace {

// The number after "ram=" lies in 1..99999 and the rest of the target is `rest`.
void expectRam(const std::string& target, const std::string& path, const std::string& rest) {
  // The assertion only leaves this helper, so the caller goes on with its own checks. For path
  // "/p" and target "/p?ram=123&os=2", the tail after the 5 characters of "?ram=" is "123&os=2",
  // end is 3, ram is 123 and the remainder is "&os=2".
  ASSERT_TRUE(target.starts_with(path + "?ram=")) << target;
  const std::string tail = target.substr(path.size() + 5);
  const std::size_t end = tail.find('&');
  const int ram = std::stoi(tail.substr(0, end));
  EXPECT_TRUE(ram >= 1 && ram <= 99999) << target;
  EXPECT_EQ(end == std::string::npos ? "" : tail.substr(end), rest) << target;
}

using InstallReport = ServicesTest;

TEST_F(InstallReport, CountsAsDoneOnlyOnA2xxAnswer) {
  const struct {
    int status;
    bool done;
  } answers[] = {{200, true}, {204, true}, {404, false}, {500, false}, {302, false}};
  for (const auto& a : answers) {
    // The 404 row expects no install key after the 200 and 204 rows set one, so each row relies on
    // boot to begin without it.
    boot({server.host(), ""});
    server.route("/install/", {a.status, "ok", 0});
    const std::size_t before = server.targets().size();
    MyDB::_install(server.host(), "veltrana", mainSo(), 2);
    ASSERT_TRUE(pumpUntil([&] { return runtime->http().inFlight() == 0; })) << a.status;
    ASSERT_EQ(server.targets().size(), before + 1);
    expectRam(server.targets().back(), "/install/veltrana_install.php", "&os=2");
    EXPECT_EQ(mainSo().number("install").has_value(), a.done) << a.status;
    EXPECT_EQ(rt::SharedObject("veltrana", saveDir).number("install").has_value(), a.done) << a.status;
  }
}

TEST_F(InstallReport, IsDroppedQuietlyWithoutAServerOrAnAnswer) {
  MyDB::_install("", "veltrana", mainSo(), 1);
  EXPECT_TRUE(sent().empty());
  MyDB::_install(LoopbackServer::closedHost(), "veltrana", mainSo(), 1);
  ASSERT_TRUE(pumpUntil([&] { return runtime->http().inFlight() == 0; }));
  EXPECT_FALSE(mainSo().has("install"));
}

TEST_F(InstallReport, TwoReportsInFlightBothMarkTheInstall) {
  server.route("/install/", {200, "", 50});
  MyDB::_install(server.host(), "veltrana", mainSo(), 1);
  MyDB::_install(server.host(), "veltrana", mainSo(), 1);
  // Two recorded targets show that both calls went out; zero in flight shows that both answers
  // were dealt with. The key then holds 1, a mark and not a tally of reports.
  ASSERT_TRUE(pumpUntil([&] { return server.targets().size() == 2 && runtime->http().inFlight() == 0; }));
  EXPECT_EQ(mainSo().number("install"), 1);
  expectRam(server.targets()[0], "/install/veltrana_install.php", "&os=1");
}

TEST_F(InstallReport, ScoreCallsSendTheirValuesAndKeepTheirCopies) {
  using Call = void (*)(std::string_view, std::string_view, rt::SharedObject&);
  // query is what follows the ram number. The stored id "u&7" must arrive as "u%267", because a
  // bare & would start a new parameter. The value 5 of conbo travels as kiroku in the regist call
  // and as conbo in the update call.
  const struct {
    Call call;
    const char* script;
    const char* query;
    std::vector<std::string> copies;
  } calls[] = {
      {MyDB::_regist_kiroku, "regist_kiroku", "&kiroku=12&total=340", {"kiroku_db", "total_db"}},
      {MyDB::_update_kiroku, "update_kiroku", "&kiroku=12&total=340&unic_id=u%267", {"kiroku_db", "total_db"}},
      {MyDB::_update_total, "update_total", "&total=340&unic_id=u%267", {"total_db"}},
      {MyDB::_regist_conbo, "regist_conbo", "&kiroku=5", {"conbo_db"}},
      {MyDB::_update_conbo, "update_conbo", "&conbo=5&unic_id=u%267", {"conbo_db"}},
      {MyDB::_regist_bouei, "regist_bouei", "&bouei=2.5", {"bouei_db"}},
      {MyDB::_update_bouei, "update_bouei", "&bouei=2.5&unic_id=u%267", {"bouei_db"}},
  };
  server.route("/ver1/", {200, "unic_id=new%20id&x=1", 0});
  for (const auto& c : calls) {
    rt::SharedObject& so = mainSo();
    // Copies from an earlier row would satisfy has(key) here: total_db from regist_kiroku would
    // hide an update_total that stores nothing.
    so.clear();
    so.set("kiroku", 12);
    so.set("total", 340);
    so.set("conbo", 5);
    so.set("bouei", 2.5);
    so.set("unic_id", "u&7");
    c.call(server.host(), "veltrana", so);
    ASSERT_TRUE(pumpUntil([&] { return runtime->http().inFlight() == 0; })) << c.script;
    expectRam(server.targets().back(), "/ver1/veltrana_" + std::string(c.script) + ".php", c.query);
    for (const auto& key : c.copies) EXPECT_TRUE(so.has(key)) << c.script << " " << key;
    // Each call gets the same answer, but only the regist ones take their id from it: "new%20id"
    // is decoded to "new id", while the update calls keep "u&7".
    const bool registers = std::string(c.script).starts_with("regist");
    EXPECT_EQ(so.string("unic_id"), registers ? "new id" : "u&7") << c.script;
  }
  EXPECT_EQ(mainSo().number("bouei_db"), 2.5);
}

TEST(PushEnvironment, IsReadFromTheDescriptorOutsideItsComments) {
  // The key name is not needed, but case matters, production wins over an earlier development, and
  // text inside a comment does not count. A string element at the very start of the descriptor
  // gives an empty result.
  const struct {
    const char* descriptor;
    const char* environment;
  } cases[] = {
      {"<key>aps-environment</key>\n  <string>production</string>", "production"},
      {"<key>aps-environment</key><string>development</string>", "development"},
      {"<x><!-- <string>production</string> --><string>development</string></x>", "development"},
      {"<x><string>development</string>\t<string>production</string></x>", "production"},
      {"<x><string>development</string>\u3000</x>", "development"},
      {"<x><!--<string>development</string>--></x>", ""},
      {"<string>production</string>", ""},
      {"<string>Production</string>", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(KxPushIOS::environmentOf(c.descriptor), c.environment) << c.descriptor;
}

class PushRegistration : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    boot({server.host(), server.host(), true});
  }
  void TearDown() override {
    // The registrar was built on mainSo() and logs into this fixture, so the fixture lets go of it
    // before the base tears down.
    push.reset();
    ServicesTest::TearDown();
  }
  void make(const std::string& pushServer) {
    push = std::make_shared<KxPushIOS>("qv-veltrana", "1", pushServer, mainSo());
    push->log = [this](std::string_view line) { lines.emplace_back(line); };
  }
  std::shared_ptr<KxPushIOS> push;
  std::vector<std::string> lines;
};

TEST_F(PushRegistration, SendsTheTokenAndMarksCompletionOnlyOnStatus200) {
  for (const int status : {200, 500, 201}) {
    boot({server.host(), server.host(), true});
    runtime->system().pushTokenSource = [] { return std::string("tok en/1"); };
    server.route("/APN/regist.php", {status, "", 0});
    make(server.host());
    EXPECT_EQ(push->apn_div, "development");
    push->_regist();
    EXPECT_TRUE(sent().empty());  // the token comes later, never inside the call
    bool markedFirst = false;
    ASSERT_TRUE(pumpUntil([&] {
      if (sent().size() == 1 && !markedFirst) markedFirst = mainSo().number("pushYes") == 1;
      return sent().size() == 1 && runtime->http().inFlight() == 0;
    }));
    EXPECT_TRUE(markedFirst);
    EXPECT_EQ(server.targets().back(),
              "/APN/regist.php?registration_id=tok%20en%2F1&app_id=qv-veltrana&client_id=1&apn_div=development");
    // Unlike the install report, which accepts 204, completion here needs exactly 200, so 201
    // leaves pushComp unset; pushYes is kept for all three statuses.
    EXPECT_EQ(mainSo().has("pushComp"), status == 200) << status;
    EXPECT_EQ(rt::SharedObject("veltrana", saveDir).has("pushComp"), status == 200) << status;
    EXPECT_EQ(rt::SharedObject("veltrana", saveDir).number("pushYes"), 1) << status;
  }
}

TEST_F(PushRegistration, AsksAgainOnlyAMinuteAfterTheLastAcceptedCall) {
  server.route("/APN/regist.php", {500, "", 0});
  make(server.host());
  push->_regist();
  ASSERT_TRUE(pumpUntil([&] { return runtime->http().inFlight() == 0 && sent().size() == 1; }));
  // At 59 seconds after the accepted call the request is refused; one second more makes 60 and it
  // goes through. The refusal must therefore not restart the minute, and the 500 answer does not
  // shorten it.
  clock->advance(59'000);
  push->_regist();
  settle();
  EXPECT_EQ(sent().size(), 1u);
  clock->advance(1'000);
  push->_regist();
  ASSERT_TRUE(pumpUntil([&] { return sent().size() == 2; }));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "regist: asked again within a minute"), 1);
}

TEST_F(PushRegistration, SendsNothingWhereTheresNoTokenOrNoServer) {
  runtime->system().pushTokenSource = [] { return std::string(); };
  make(server.host());
  push->_regist();
  settle();
  EXPECT_FALSE(mainSo().has("pushYes"));
  EXPECT_EQ(lines, std::vector<std::string>{"status: denied"});

  runtime->system().pushTokenSource = [] { return std::string("t"); };
  make("");
  push->_regist();
  settle();
  EXPECT_EQ(mainSo().number("pushYes"), 1);
  EXPECT_TRUE(sent().empty());

  runtime->system().applicationDescriptor = "<application/>";
  // The registrar is made anew after the descriptor changes. An empty apn_div stops the request
  // despite a token and a server.
  make(server.host());
  EXPECT_TRUE(push->apn_div.empty());
  push->_regist();
  settle();
  EXPECT_TRUE(sent().empty());
}

TEST_F(PushRegistration, OffIOSTheRegistrarSubscribesToNothing) {
  boot({server.host(), server.host(), false});
  make(server.host());
  push->_regist();
  settle();
  EXPECT_EQ(lines, std::vector<std::string>{"regist: no notification style supported"});
  EXPECT_FALSE(mainSo().has("pushYes"));
  EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace veltrana::testing
