// The connection dialog leaves no copy of a password in the launcher's
// texts: none is still held once the dial is over, and none is in a block
// the launcher frees, whether the password was typed or stored and the dial
// connects, fails, is cancelled or refused.
#include <gtest/gtest.h>

#include <windows.h>
#include <ras.h>

#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "support/dial_up_pc.h"
#include "support/launcher_texts.h"
#include "win95/clock.h"
#include "win95/remote_access.h"
#include "wiping/array_heap_watch.h"

namespace {

using win95::DialStep;

constexpr char kSecret[] = "Zq7-wipe-me-9kX";
// When the dial is over in every case (the dialog still open unless it
// connected), and when the person cancels.
constexpr DWORD kDialOverAtMs = 4000;

TEST(ConnectDialogWipe, NoTextOfTheLauncherHoldsThePasswordOnceTheDialIsOver) {
  const struct {
    const char* name;
    std::function<void(win95::Ras&)> set;
    std::function<void(win95::DialogScript&)> act;  // after Connect
    INT_PTR result;
  } dials[] = {
      {"connected", [](win95::Ras&) {}, [](win95::DialogScript&) {}, IDOK},
      {"failed",
       [](win95::Ras& ras) { ras.ScriptDial("Work", {{300, RASCS_OpenPort, 0}, {300, RASCS_Disconnected, 691}}); },
       [](win95::DialogScript&) {}, IDCANCEL},
      {"cancelled", [](win95::Ras& ras) { ras.ScriptDial("Work", {{300, RASCS_OpenPort, 0}}); },
       [](win95::DialogScript& s) { s.Wait(1000).Click(IDCANCEL); }, IDCANCEL},
      {"refused", [](win95::Ras& ras) { ras.RefuseDial("Work", 633, true); }, [](win95::DialogScript&) {}, IDCANCEL},
  };
  for (const bool stored : {false, true}) {
    for (const auto& dial : dials) {
      SCOPED_TRACE(std::string(stored ? "stored, " : "typed, ") + dial.name);
      ArrayHeapWatch watch(kSecret);
      testpc::DialUpPc home({win95::PhonebookEntry{"Work", "pat", stored ? kSecret : "", stored}});
      dial.set(home.pc.ras());
      home.pc.user().Answer(testpc::kConnectMessageCaption, IDOK);
      win95::DialogScript& person = home.pc.user().OnDialog(testpc::kConnectCaption);
      if (!stored) person.Type(IDC_PASSWORD, kSecret);
      person.Click(IDOK);
      dial.act(person);
      if (dial.result == IDCANCEL) person.Wait(kDialOverAtMs + 1000).Click(IDCANCEL);
      int heldOnceOver = -1;
      home.pc.clock().Schedule(kDialOverAtMs, [&watch, &heldOnceOver] { heldOnceOver = watch.LiveHolding(); });

      EXPECT_EQ(dial.result, home.RunDialog());

      EXPECT_EQ(0, heldOnceOver) << "held once the dial was over";
      EXPECT_EQ(0, watch.LiveHolding()) << "held after the dialog";
      EXPECT_EQ(0, watch.FreedHolding()) << "in blocks freed";
      ASSERT_EQ(1u, home.pc.ras().CallsOf(win95::RasCall::Function::kDial).size());
      EXPECT_EQ(kSecret, home.pc.ras().CallsOf(win95::RasCall::Function::kDial)[0].password) << "it was dialled";
    }
  }
}

}  // namespace
