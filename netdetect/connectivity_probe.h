// The connectivity probe: an asynchronous lookup of the probe host through
// Winsock, given six ticks of a one-second timer, with the progress dialog
// shown from the first tick. The probe belongs to a window (the main dialog),
// which receives the lookup's completion message and the timer's ticks and
// hands them to the probe.
#ifndef NETDETECT_CONNECTIVITY_PROBE_H
#define NETDETECT_CONNECTIVITY_PROBE_H

#include <windows.h>

#include "framework/framework.h"
#include "netdetect/probe_dlg_holder.h"
#include "netdetect/winsock_binding.h"

// What starting the probe reports.
enum ProbeStart {
  kProbeNotStarted = 0,
  kProbeRunning = 1,
};

// What a completion message told.
enum class ProbeAnswer {
  kNotTheProbes,  // no lookup outstanding, another one's, or a success Winsock did not send: nothing changes
  kHostFound,
  kHostNotFound,
};

// What one tick of the timer told.
enum class ProbeTick {
  kGoesOn,       // the progress dialog was shown or stepped, or no probe runs
  kAbandoned,    // the probe was stopped while the progress dialog dispatched messages
  kCancelled,    // the user pressed Cancel in the progress dialog
  kTimedOut,     // the sixth tick came without an answer
};

class ConnectivityProbe {
 public:
  // Posted by Winsock to the window when the lookup has completed.
  static constexpr UINT kLookupDoneMessage = WM_USER + 1;
  // The timer of the window that moves the probe on.
  static constexpr UINT_PTR kTimerId = 1;

  // The probe of `window`, which must outlive it.
  explicit ConnectivityProbe(CWnd& window);
  ~ConnectivityProbe() {
    Stop();
    ReleaseWinsock();
  }
  ConnectivityProbe(const ConnectivityProbe&) = delete;
  ConnectivityProbe& operator=(const ConnectivityProbe&) = delete;

  // Forgets the starts counted so far: a new main dialog.
  void Reset();
  // Starts a lookup and the timer; running already counts as started. Every
  // start counts, also one that fails (no Winsock, a version too old, the
  // lookup or the timer refused), so that a start after a failed one is a
  // repeat.
  ProbeStart Start();
  // Kills the timer, cancels the lookup and deletes the progress dialog. A
  // stopped probe stops again without effect. Winsock stays started and
  // loaded until the probe goes (or is Reset): Winsock's own lookup thread
  // may still be inside the library just after it posted its answer, and a
  // library freed under it takes the launcher down (seen under Wine).
  void Stop();
  bool IsRunning() const { return m_hLookup != nullptr; }
  // How many starts there were since the last Reset, failed ones too.
  int Starts() const { return m_nProbeStarts; }

  // The completion message's parameters: only the outstanding lookup's own
  // completion counts, and a success only when the lookup's buffer holds the
  // host entry Winsock wrote. The probe goes on running: its owner stops it.
  ProbeAnswer TakeAnswer(WPARAM wParam, LPARAM lParam) const;
  // One tick of the timer. Each tick decides on its own count: a tick
  // dispatched inside another tick's pump counts too, and whichever tick is
  // the sixth ends the wait. The probe goes on running on every outcome: its
  // owner stops it.
  ProbeTick Tick();

 private:
  // Ends the use of Winsock and frees the library.
  void ReleaseWinsock();

  CWnd& m_window;
  WinsockBinding m_winsock;          // Winsock from the first start until the probe goes
  bool m_bStartedUp = false;         // WSAStartup succeeded and awaits its WSACleanup
  HANDLE m_hLookup = nullptr;        // the outstanding host-name lookup
  char m_lookupBuffer[1024] = {};    // receives the lookup's host entry; cleared at each start
  UINT_PTR m_nTimerId = 0;           // the probe's one-second timer
  int m_nTicks = 0;                  // timer ticks since the probe started
  ProbeDlgHolder m_probeDlg;         // the progress dialog while shown
  int m_nProbeStarts = 0;            // starts since the last Reset, failed ones too
};

#endif  // NETDETECT_CONNECTIVITY_PROBE_H
