#pragma once
// Widget tests run with the windowing unit and the controls unit initialised
// (Qt on the offscreen platform, the screen and application objects), and
// with message boxes and beeps recorded instead of shown.
#include "rtl/RecordingMessageBoxService.h"

TRecordingMessageBoxService& RecordedBoxes();
int RecordedBeeps();
void ResetRecordings();
