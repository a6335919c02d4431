// The install sequence after a probe, without a window of its own: it works
// through the main dialog that carries it (SequenceHost). When the probe
// failed: the network set-up, and a second probe after a dial. On the
// connected road: the service's network component, the browser offer and
// installer, the service's setup or launch, and the outcome kept in the
// launcher key. Each step is a function of its folder; the sequence decides
// their order.
#ifndef SEQUENCE_INSTALL_SEQUENCE_H
#define SEQUENCE_INSTALL_SEQUENCE_H

#include "common/install_stage.h"
#include "common/sequence_host.h"

// What the probe that ended found.
struct ProbeOutcome {
  bool connected = false;  // its lookup found the probe host
  int starts = 0;          // probe starts since the main dialog opened, failed ones too
};

// What CheckProbeResult reports.
enum ProbeResult {
  kProbeFailed = 0,
  kProbeConnected = 1,
};

// What a run of the sequence reports to the main dialog.
enum SequenceResult {
  kSequenceStopped = 0,     // the dialog was ended already
  kSequenceFinished = 1,    // the connected road ran to its end: the caller ends the dialog
  kSequenceProbeAgain = 2,  // a connection was dialled: a second probe decides what follows
};

class InstallSequence {
 public:
  // The sequence of `host`, which must outlive it.
  explicit InstallSequence(SequenceHost& host) : m_host(host) {}
  InstallSequence(const InstallSequence&) = delete;
  InstallSequence& operator=(const InstallSequence&) = delete;

  // Decides and runs the steps after a probe; `stage` is the install stage
  // the launcher started at.
  SequenceResult Run(const ProbeOutcome& probe, InstallStage stage);
  // After a repeated failure the user is told and the dialog is ended.
  ProbeResult CheckProbeResult(const ProbeOutcome& probe);

 private:
  // The browser step; false when it stopped (the user cancelled, or no
  // resume command fits): the dialog is ended.
  bool OfferBrowser();
  void RunProductStep();
  // Opens the launch target; on success ends the dialog with `nEndResult`,
  // else the user has been told and, for a document, may have the service
  // set up again.
  void LaunchService(int nEndResult);
  void RecordOutcome();

  SequenceHost& m_host;
};

#endif  // SEQUENCE_INSTALL_SEQUENCE_H
