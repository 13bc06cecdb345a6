/*
 * Runs small programs through RunProgram and compares the journal of what ran, the exit code and
 * the message boxes with what is expected. The units, exit procedures and main blocks write to one
 * shared journal, so its order is the order of the run. The cases cover the normal course, a
 * failure or a Halt at different stages, and state left behind by an earlier run. A recording
 * service stands in for real message boxes during the tests of the fixture.
 */
#include "rtl/Units.h"

#include "RaiseSites.h"
#include "rtl/Exception.h"
#include "rtl/RecordingMessageBoxService.h"
#include "rtl/RtlTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

// Lies at namespace scope because the unit and exit procedures are lambdas without captures and
// could not reach a journal local to a test.
std::vector<std::string> journal;

void Note(std::string entry)
{
    journal.push_back(std::move(entry));
}

// Inlined into its caller, the throw would have an address outside this function and the
// LiesInside check on the box text would fail.
[[gnu::noinline]] void FailingInitialization()
{
    Note("init Failing");
    throw EComponentError("unit failed");
}

const TUnit UnitA = {"A", [] { Note("init A"); }, [] { Note("fin A"); }};
const TUnit UnitB = {"B", nullptr, [] { Note("fin B"); }};
const TUnit UnitC = {"C", [] { Note("init C"); }, nullptr};
const TUnit FailingUnit = {"Failing", &FailingInitialization, [] { Note("fin Failing"); }};
const TUnit UnitD = {"D", [] { Note("init D"); }, [] { Note("fin D"); }};

class RunProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        SetMessageBoxService(&m_boxes);
    }
    // The recorder is a member of the fixture and dies with it, so it must be detached before
    // that.
    void TearDown() override { SetMessageBoxService(nullptr); }

    const std::vector<TMessageBoxRequest>& Boxes() const { return m_boxes.Requests(); }

private:
    TRecordingMessageBoxService m_boxes;
};

using TJournal = std::vector<std::string>;

// A null procedure is skipped: B has no initialization and C no finalization, so neither leaves an
// entry there, yet both keep their place in the order.
TEST_F(RunProgramTest, UnitsInitialiseInOrderAndFinaliseInReverse)
{
    const TUnit units[] = {UnitA, UnitB, UnitC};
    const int code = RunProgram(units, [] { Note("main"); });

    EXPECT_EQ(code, 0);
    EXPECT_EQ(journal, (TJournal{"init A", "init C", "main", "fin B", "fin A"}));
    EXPECT_TRUE(Boxes().empty());
}

// The exit procedures behave as a stack. "exit 2" is taken off first and adds another while it
// runs; that one is now on top and runs before "exit 1".
TEST_F(RunProgramTest, ExitProceduresRunLastRegisteredFirstBeforeFinalisation)
{
    const TUnit units[] = {UnitA};
    RunProgram(units, [] {
        AddExitProc([] { Note("exit 1"); });
        AddExitProc([] {
            Note("exit 2");
            AddExitProc([] { Note("exit added by exit 2"); });
        });
        Note("main");
    });
    EXPECT_EQ(journal, (TJournal{"init A", "main", "exit 2", "exit added by exit 2", "exit 1", "fin A"}));
}

// A unit counts as begun once its initialization is entered, so the failing unit is finalised too.
// D was never reached and gets neither call, and the main block is skipped.
TEST_F(RunProgramTest, AFailedUnitInitialisationFinalisesOnlyTheBegunUnitsAndEndsWith217)
{
    const TUnit units[] = {UnitA, FailingUnit, UnitD};
    const int code = RunProgram(units, [] { Note("main"); });

    EXPECT_EQ(code, 217);
    EXPECT_EQ(ExitCode, 217);
    EXPECT_EQ(journal, (TJournal{"init A", "init Failing", "fin Failing", "fin A"}));

    ASSERT_EQ(Boxes().size(), 1u);
    const TMessageBoxRequest& box = Boxes()[0];
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.icon, TMsgIcon::None);
    EXPECT_EQ(box.buttons, TMsgButtons::Ok);
    EXPECT_EQ(box.owner, nullptr);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(box.text, match, std::regex("Runtime error 217 at ([0-9A-F]{8})"))) << box.text;
    const auto offset = static_cast<uint32_t>(std::stoul(match[1].str(), nullptr, 16));
    EXPECT_TRUE(LiesInside(offset, reinterpret_cast<const void*>(&FailingInitialization))) << match[1];
}

// A failure in the main block ends with 1 and the full startup text, not with 217 and a runtime
// error, and the exit procedures and finalizations still run.
TEST_F(RunProgramTest, AnExceptionEscapingTheMainBlockShowsTheStartupFailureAndExitsWith1)
{
    const TUnit units[] = {UnitA, UnitB};
    const int code = RunProgram(units, [] {
        AddExitProc([] { Note("exit"); });
        RaiseComponentError("Boom");
    });

    EXPECT_EQ(code, 1);
    EXPECT_EQ(journal, (TJournal{"init A", "exit", "fin B", "fin A"}));
    ASSERT_EQ(Boxes().size(), 1u);
    const TMessageBoxRequest& box = Boxes()[0];
    EXPECT_EQ(box.caption, SApplicationErrorCaption);
    EXPECT_EQ(box.icon, TMsgIcon::Error);
    EXPECT_EQ(box.buttons, TMsgButtons::Ok);
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.modality, TMsgModality::Task);
    EXPECT_TRUE(std::regex_match(box.text,
        std::regex("Exception EComponentError in module test_rtl at [0-9A-F]{8}\\.\r\nBoom\\.\r\n")))
        << box.text;
}

// An int has no message, so the second line of the text stays empty and gets no full stop.
TEST_F(RunProgramTest, ARaisedObjectThatIsNoExceptionFailsStartupWithAnEmptyMessage)
{
    const TUnit units[] = {UnitA};
    EXPECT_EQ(RunProgram(units, [] { RaiseInt(7); }), 1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(std::regex_match(Boxes()[0].text, std::regex("Exception int in module test_rtl at [0-9A-F]{8}\\.\r\n\r\n")))
        << Boxes()[0].text;
}

// The handler for Exception must not stop a Halt, so what Halt raises cannot be derived from
// Exception. Neither note inside the main block appears, but the exit procedure and the
// finalizations run, and no box is shown.
TEST_F(RunProgramTest, HaltEndsTheProgramWithItsCodeThroughExceptionHandlers)
{
    const TUnit units[] = {UnitA, UnitB};
    const int code = RunProgram(units, [] {
        AddExitProc([] { Note("exit"); });
        try {
            Halt(3);
        } catch (const Exception&) {
            Note("caught as Exception");
        }
        Note("after Halt");
    });

    EXPECT_EQ(code, 3);
    EXPECT_EQ(journal, (TJournal{"init A", "exit", "fin B", "fin A"}));
    EXPECT_TRUE(Boxes().empty());
}

// As with a failed initialization, the halting unit is finalised and D is not touched, but the
// code is the 4 given to Halt and no box appears.
TEST_F(RunProgramTest, HaltDuringUnitInitialisationFinalisesTheBegunUnits)
{
    const TUnit halting = {"Halting", [] { Halt(4); }, [] { Note("fin Halting"); }};
    const TUnit units[] = {UnitA, halting, UnitD};
    EXPECT_EQ(RunProgram(units, [] { Note("main"); }), 4);
    EXPECT_EQ(journal, (TJournal{"init A", "fin Halting", "fin A"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RunProgramTest, IsHaltRequestTellsHaltFromOtherRaisedObjects)
{
    const TUnit units[] = {UnitA};
    RunProgram(units, [] {
        try {
            Halt(0);
        } catch (...) {
            EXPECT_TRUE(IsHaltRequest(std::current_exception()));
            // A catch-all handler does catch the request, so it has to pass it on for the Halt to
            // reach RunProgram.
            throw;
        }
    });
    try {
        RaiseInt(1);
    } catch (...) {
        EXPECT_FALSE(IsHaltRequest(std::current_exception()));
    }
    EXPECT_FALSE(IsHaltRequest(nullptr));
}

// Two things fail here, the exit procedure and one finalization. The remaining finalizations run
// all the same, the code 0 of the main block turns into 217, and a single box is shown for both.
TEST_F(RunProgramTest, AFailingFinalisationDoesNotStopTheShutDownAndEndsWith217)
{
    const TUnit failingFin = {"FailingFin", nullptr, [] {
                                  Note("fin FailingFin");
                                  throw Exception("cleanup failed");
                              }};
    const TUnit units[] = {UnitA, failingFin, UnitD};
    EXPECT_EQ(RunProgram(units, [] { AddExitProc([] { throw Exception("exit proc failed"); }); }), 217);
    EXPECT_EQ(journal, (TJournal{"init A", "init D", "fin D", "fin FailingFin", "fin A"}));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Error");
    EXPECT_TRUE(Boxes()[0].text.starts_with("Runtime error 217 at ")) << Boxes()[0].text;
}

TEST_F(RunProgramTest, ExitCodeSetByTheMainBlockIsReturned)
{
    const TUnit units[] = {UnitA};
    EXPECT_EQ(RunProgram(units, [] { ExitCode = 5; }), 5);
}

// The first run leaves ExitCode and InitProc set. Both must be reset before the main block of the
// second run, which looks at them from inside.
TEST_F(RunProgramTest, EveryRunStartsAfresh)
{
    const TUnit units[] = {UnitA};
    RunProgram(units, [] {
        InitProc = [] {};
        ExitCode = 9;
    });
    EXPECT_EQ(RunProgram(units, [] {
        EXPECT_EQ(ExitCode, 0);
        EXPECT_EQ(InitProc, nullptr);
    }),
        0);
}

TEST_F(RunProgramTest, ABoxServiceThatFailsFallsBackToStandardError)
{
    class TFailingService : public TMessageBoxService {
    public:
        TMsgResult Show(const TMessageBoxRequest&) override { throw Exception("no display"); }
    } failing;
    SetMessageBoxService(&failing);

    const TUnit units[] = {UnitA};
    // The capture has to surround the run, since the fallback text is written before RunProgram
    // returns.
    testing::internal::CaptureStderr();
    const int code = RunProgram(units, [] { RaiseComponentError("Boom"); });
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_EQ(code, 1);
    // The fallback writes the caption, a colon and the text on standard error. The exit code stays
    // 1: the failing box service does not replace the first failure.
    EXPECT_TRUE(written.starts_with("Application Error: Exception EComponentError in module test_rtl at ")) << written;
    EXPECT_EQ(journal, (TJournal{"init A", "fin A"}));
}

TEST(HaltOutsideRunProgram, RunsTheExitProceduresAndLeavesTheProcessWithTheCode)
{
    // Here no RunProgram is there to return to, so Halt ends the process itself. EXPECT_EXIT runs
    // the block in a child process, which keeps the test program alive and its list of exit
    // procedures unchanged.
    EXPECT_EXIT(
        {
            AddExitProc([] { std::fputs("exit proc ran", stderr); });
            Halt(6);
        },
        testing::ExitedWithCode(6), "exit proc ran");
}

} // namespace
