#pragma once
// The audible refusal of a key; replaceable so tests can count beeps.
#include <functional>

void MessageBeep();
void SetBeepService(std::function<void()> beep); // empty restores the system beep
