#pragma once
// The state that the app's process-wide services keep for the whole run (the language and its
// tables, the product catalogue, settings slots, scene parameters, run statistics, remote values,
// analytics, the interstitial scheduler, the dialog and back-key stacks, the UI camera's touch).
namespace app {

// Forgets all of it at once, as at the start of a process; the preference store and the files in
// the data folder stay. Every test world calls it when it is made and when it ends, so that no
// test sees what an earlier one left, and a test that plays "the next run" calls it between runs.
void ResetProcessState();

}  // namespace app
