// Where the launcher keeps its state between runs and which Windows settings
// it changes: key paths and value names.
#ifndef COMMON_REGISTRY_PLACES_H
#define COMMON_REGISTRY_PLACES_H

// HKEY_LOCAL_MACHINE: the launcher key and the service's product key.
constexpr const char kLauncherKey[] = "Software\\Orvex\\Plaxium\\Main\\PlaxiNow";
constexpr const char kProductKey[] = "Software\\Orvex\\Plaxium\\Main";

// Values of the launcher key, all REG_SZ.
constexpr const char kWelcomeChoiceValue[] = "ZORT";
constexpr const char kInstallStageValue[] = "NARF";
constexpr const char kPendingLaunchValue[] = "POIT";
constexpr const char kStoredCdPhraseValue[] = "TROZ";
constexpr const char kInstallSuccessfulValue[] = "InstallSuccessful";

// HKEY_CURRENT_USER: Windows' own settings that the launcher changes.
constexpr const char kRunOnceKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
constexpr const char kExplorerPolicyKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
constexpr const char kInternetSettingsKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
constexpr const char kResumeCommandValue[] = "PLaxiNow";
constexpr const char kAutoRunPolicyValue[] = "NoDriveTypeAutoRun";
constexpr const char kAutoDialValue[] = "EnableAutoDial";

#endif  // COMMON_REGISTRY_PLACES_H
