/*
 * Builds the simulated PC with C: already on it.
 */
#include "scratch_pc.h"

#include "win95/drives.h"

ScratchPc::ScratchPc() {
  pc_.drives().AddDrive('C', DRIVE_FIXED);
}
