#pragma once
// The unit table and the program's life: units initialised in table order,
// the main block, exit procedures, units finalised in reverse order.
#include <exception>
#include <functional>
#include <span>

struct TUnit {
    const char* name;
    void (*initialization)(); // either may be null
    void (*finalization)();
};

// Runs the whole program and returns its exit code:
// - a unit whose initialisation raises: every unit begun so far is finalised
//   in reverse, the run-time error box is shown, 217;
// - an exception escaping the main block: the start-up failure box, then the
//   program ends as Halt(1) does;
// - otherwise: exit procedures (last registered first), units finalised in
//   reverse, ExitCode.
// An exception escaping a finalisation or an exit procedure does not stop the
// rest of the shut-down; it is reported as run-time error 217 at the end.
// Every call starts afresh: ExitCode 0, no exit procedures, no InitProc.
int RunProgram(std::span<const TUnit> units, const std::function<void()>& mainBlock);

// Sets ExitCode and ends the program: exit procedures run, units are
// finalised, RunProgram returns the code. It works by raising an object that
// is no Exception; every place that catches all exceptions (message dispatch,
// the application's loop) must rethrow it, see IsHaltRequest. Outside
// RunProgram it runs the exit procedures and leaves the process.
[[noreturn]] void Halt(int code);

// True for the object that Halt raises.
bool IsHaltRequest(std::exception_ptr raised);

extern int ExitCode;

void AddExitProc(std::function<void()> proc);

// Start-up procedure chain, run by the application object: a unit keeps the
// previous value and installs its own, which calls the kept one first.
extern void (*InitProc)();
