/*
 * Drives a program through unit initialisation, main block, exit procedures and finalisation, and
 * turns whatever escapes into an exit code. RunProgram resets the shared state, then picks one of
 * two endings: EndProgram, or EndAfterFailedInitialization when a unit raised something other than
 * a halt. Halt unwinds to RunProgram by throwing THaltRequest, so ExitCode must be set before the
 * throw. Shut-down steps collect their failures instead of stopping, and one box at the end
 * reports the first.
 */
#include "rtl/Units.h"

#include "rtl/FailureTexts.h"
#include "rtl/MessageBoxService.h"
#include "rtl/RaisedObject.h"
#include "rtl/RtlTexts.h"

#include <cstdlib>
#include <utility>
#include <vector>

int ExitCode = 0;
void (*InitProc)() = nullptr;

namespace {

// Deliberately no Exception, so that handlers for Exception let it pass.
struct THaltRequest {};

// Used as a stack: AddExitProc pushes at the back and RunExitProcs takes from there.
std::vector<std::function<void()>> exitProcs;
bool programRunning = false;

class TRunningProgram {
public:
    TRunningProgram()
    {
        ExitCode = 0;
        InitProc = nullptr;
        exitProcs.clear();
        programRunning = true;
    }
    ~TRunningProgram()
    {
        exitProcs.clear();
        programRunning = false;
    }
    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;
};

// A halt request during shut-down only changes the exit code; of the other
// failures the first is reported.
void KeepFailure(std::exception_ptr& first, std::exception_ptr raised)
{
    // A null raised is harmless here: first simply stays null, so callers can pass a step's result
    // unchecked.
    if (!first && !IsHaltRequest(raised))
        first = std::move(raised);
}

void ShowBox(const TMessageBoxRequest& request)
{
    try {
        MessageBoxService().Show(request);
    } catch (...) {
        DefaultMessageBoxService().Show(request); // the box must not get lost
    }
}

void ShowRuntimeError(const std::exception_ptr& raised)
{
    ShowBox({SRuntimeErrorCaption, RuntimeErrorText(RuntimeErrorUnhandledException, DescribeRaised(raised).address),
        TMsgIcon::None, TMsgButtons::Ok, nullptr, TMsgModality::Application});
}

void ShowStartupFailure(const std::exception_ptr& raised)
{
    ShowBox({SApplicationErrorCaption, StartupFailureText(DescribeRaised(raised)), TMsgIcon::Error, TMsgButtons::Ok,
        nullptr, TMsgModality::Task});
}

// Procedures that an exit procedure adds run as well.
std::exception_ptr RunExitProcs()
{
    std::exception_ptr failure;
    while (!exitProcs.empty()) {
        // Moved out and popped before the call: the procedure may itself add others, which can
        // reallocate the vector, and one that raises must not be run again.
        std::function<void()> proc = std::move(exitProcs.back());
        exitProcs.pop_back();
        try {
            proc();
        } catch (...) {
            KeepFailure(failure, std::current_exception());
        }
    }
    return failure;
}

std::exception_ptr FinalizeUnits(std::span<const TUnit> units)
{
    std::exception_ptr failure;
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        if (!unit->finalization)
            continue;
        try {
            unit->finalization();
        } catch (...) {
            KeepFailure(failure, std::current_exception());
        }
    }
    return failure;
}

// Returns the failure and how many units had begun their initialisation.
std::pair<std::exception_ptr, size_t> InitializeUnits(std::span<const TUnit> units)
{
    size_t begun = 0;
    try {
        for (const TUnit& unit : units) {
            // Counted before the call, so a unit that raises is finalised too: if the third unit
            // fails, begun is 3.
            ++begun;
            if (unit.initialization)
                unit.initialization();
        }
    } catch (...) {
        return {std::current_exception(), begun};
    }
    return {nullptr, begun};
}

int EndProgram(std::span<const TUnit> units)
{
    std::exception_ptr failure = RunExitProcs();
    // Exit procedures ran first, so a failure of theirs takes precedence over one from a
    // finalisation.
    KeepFailure(failure, FinalizeUnits(units));
    if (failure) {
        ShowRuntimeError(failure);
        ExitCode = RuntimeErrorUnhandledException;
    }
    return ExitCode;
}

int EndAfterFailedInitialization(std::span<const TUnit> begunUnits, const std::exception_ptr& raised)
{
    // Units are finalised before the exit procedures here, the reverse of EndProgram's order.
    // Failures from both steps are dropped.
    FinalizeUnits(begunUnits); // the initialisation failure is the one to report
    RunExitProcs();
    ShowRuntimeError(raised);
    ExitCode = RuntimeErrorUnhandledException;
    return ExitCode;
}

} // namespace

int RunProgram(std::span<const TUnit> units, const std::function<void()>& mainBlock)
{
    TRunningProgram running;

    const auto [initFailure, begun] = InitializeUnits(units);
    if (initFailure) {
        // Halt during initialisation counts as a normal end: no error box for it, ExitCode as Halt
        // set it, and units that never began are left out.
        if (IsHaltRequest(initFailure))
            return EndProgram(units.first(begun));
        return EndAfterFailedInitialization(units.first(begun), initFailure);
    }

    try {
        mainBlock();
    } catch (...) {
        std::exception_ptr raised = std::current_exception();
        if (!IsHaltRequest(raised)) {
            ShowStartupFailure(raised);
            // Not final: a failure during the shut-down below still replaces the 1.
            ExitCode = 1;
        }
    }
    return EndProgram(units);
}

void Halt(int code)
{
    ExitCode = code;
    // Without RunProgram on the stack nothing would catch the request, so the process ends here;
    // no units are finalised on this path.
    if (!programRunning) {
        RunExitProcs();
        std::exit(code);
    }
    throw THaltRequest{};
}

bool IsHaltRequest(std::exception_ptr raised)
{
    if (!raised)
        return false;
    try {
        // An exception_ptr does not reveal its type, so the object is thrown again and sorted by
        // the handlers.
        std::rethrow_exception(raised);
    } catch (const THaltRequest&) {
        return true;
    } catch (...) {
        return false;
    }
}

void AddExitProc(std::function<void()> proc)
{
    exitProcs.push_back(std::move(proc));
}
