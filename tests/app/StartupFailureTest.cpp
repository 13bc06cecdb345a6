// Start-up that fails: the failure box while no window of the program is
// visible, then the program ends with its exit code.
#include "ProgramRun.h"
#include "ProgramTest.h"
#include "Unit1.h"
#include "Unit2.h"
#include "com/RegistrationFile.h"
#include "ctrls/CommonControls.h"
#include "rtl/Exception.h"

#include <unistd.h>

#include <QWidget>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Undoes a change to the program's surroundings at the end of a test.
class TRestore {
public:
    explicit TRestore(std::function<void()> undo = {}) : m_undo(std::move(undo)) {}
    // Empties the source, so that only the final holder runs the undo; a plain move of a
    // std::function need not leave it empty.
    TRestore(TRestore&& other) noexcept : m_undo(std::exchange(other.m_undo, {})) {}
    TRestore& operator=(TRestore&&) = delete;
    ~TRestore()
    {
        if (m_undo)
            m_undo();
    }

private:
    std::function<void()> m_undo;
};

// A copy of the build tree's registration file without the entry for `clsid`,
// in use until the result goes.
TRestore RegistrationWithout(const CLSID& clsid)
{
    const fs::path original = DBF_REGISTRATION_FILE;
    std::ifstream in(original);
    std::ostringstream text;
    text << in.rdbuf();
    // The process id keeps test processes that run side by side from sharing one copy.
    const fs::path copy = fs::temp_directory_path() / ("dbf-app-test-" + std::to_string(getpid()) + ".reg");
    std::ofstream out(copy);
    for (const TClassRegistration& entry : ParseRegistrationText(text.str(), original.parent_path()))
        if (entry.clsid != clsid)
            out << GUIDToString(entry.clsid) << " = " << entry.module.string() << "\n";
    // Closing writes out the buffered text before the file is put to use.
    out.close();
    SetComRegistrationFile(copy);
    // The undo first switches back from the copy and then deletes it, so the file in use is never
    // a deleted one.
    return TRestore([copy] {
        SetComRegistrationFile({});
        fs::remove(copy);
    });
}

TRestore CommonControlsOffering(const TCommonControlsOffer& offer)
{
    // The offer is a global setting; the undo replaces it with a default-constructed one, so the
    // next case starts from the defaults.
    SetCommonControlsOffer(offer);
    return TRestore([] { SetCommonControlsOffer({}); });
}

struct TStartupFailureText {
    std::string className;
    std::string module;
    std::string message;
};

// Splits the box text into class, module and message, or returns nothing if the text as a whole
// does not fit. "Exception EComponentError in module test_app at 00401000.", a line break, "Bad."
// and a line break give "EComponentError", "test_app" and "Bad.". The address must be eight digits
// with capital letters, but its value is not kept.
std::optional<TStartupFailureText> ParseStartupFailureText(const std::string& text)
{
    // The class [\s\S] also matches line breaks, which a dot would not, so a message of several
    // lines is still taken whole.
    static const std::regex pattern(R"(Exception (\S+) in module (\S+) at [0-9A-F]{8}\.\r\n([\s\S]*)\r\n)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return std::nullopt;
    return TStartupFailureText{match[1], match[2], match[3]};
}

// The callback of MainBlockThen is reached only from the running loop, so a start-up that wrongly
// succeeds reports a failure by itself.
std::function<void()> MainBlockWhoseLoopMustNotRun()
{
    return MainBlockThen([] { ADD_FAILURE() << "the message loop ran"; });
}

struct TFailureCase {
    std::string what;
    // A function rather than a finished TRestore, so that the surroundings change only when the
    // case's turn comes and not while the table is built.
    std::function<TRestore()> arrange;
    std::function<void()> mainBlock;
    std::string className;
    std::string shownMessage; // with the full stop the box adds
    bool mainWindowBuilt;     // Form1 exists, hidden, while the box is up
};

// The point of failure decides mainWindowBuilt. The missing connection class stops the data
// module, after Form1 is complete; the refused date classes stop Form1 itself while it is being
// built. The last case throws from the main block once Form1 exists, and so needs no arrangement.
std::vector<TFailureCase> FailureCases()
{
    return {
        {"ADO Connection class not registered", [] { return RegistrationWithout(CLSID_ADOConnection); },
         MainBlockWhoseLoopMustNotRun(), "Exception",
         "Error creating object.  Please verify that the Microsoft Data Access Components 2.1 (or later) have been "
         "properly installed.",
         true},
        {"date classes refused by the common controls",
         [] { return CommonControlsOffering({.classes = ~uint32_t(ICC_DATE_CLASSES)}); }, MainBlockWhoseLoopMustNotRun(),
         "EComponentError", "This control requires version 4.70 or greater of COMCTL32.DLL.", false},
        {"common controls without the extended initialisation",
         [] { return CommonControlsOffering({.extendedInitialization = false}); }, MainBlockWhoseLoopMustNotRun(),
         "EComponentError", "This control requires version 4.70 or greater of COMCTL32.DLL.", false},
        {"a message ending in an exclamation mark gets a full stop", [] { return TRestore(); },
         [] {
             Application->Initialize();
             Application->CreateForm(TForm1::Class, Form1);
             throw Exception("Bad!");
         },
         "Exception", "Bad!.", true},
    };
}

// Runs from within the box service, while the box counts as shown. A failed ASSERT leaves only
// this function, and the program then continues to its end.
void ExpectStateWhileShown(const TFailureCase& c)
{
    // Holds for every case, as none of them gets as far as a finished data module.
    EXPECT_EQ(DataModule2, nullptr);
    if (!c.mainWindowBuilt) {
        EXPECT_EQ(Form1, nullptr) << "the half-built main window is forgotten";
        return;
    }
    ASSERT_NE(Form1, nullptr);
    ASSERT_TRUE(Form1->HandleAllocated());
    EXPECT_FALSE(Form1->Widget()->isVisible());
}

using StartupFailure = ProgramTest;

TEST_F(StartupFailure, ShowsTheApplicationErrorBoxAndEndsWithOne)
{
    for (const TFailureCase& c : FailureCases()) {
        SCOPED_TRACE(c.what);
        TProgramRun run;
        {
            // The inner scope undoes the arrangement as soon as the run is over, before any ASSERT
            // below can leave the test.
            TRestore restore = c.arrange();
            run = RunTheProgram(ProgramUnits(), c.mainBlock, [&c] { ExpectStateWhileShown(c); });
        }
        EXPECT_EQ(run.exitCode, 1);
        ASSERT_EQ(run.boxes.size(), 1u);
        const TShownBox& box = run.boxes.front();
        EXPECT_EQ(box.request.caption, "Application Error");
        EXPECT_EQ(box.request.icon, TMsgIcon::Error);
        EXPECT_EQ(box.request.buttons, TMsgButtons::Ok);
        EXPECT_EQ(box.request.owner, nullptr);
        EXPECT_EQ(box.request.modality, TMsgModality::Task);
        // The streamed text is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(box.visibleWindows.empty()) << "a window of the program is visible: " << box.visibleWindows.front();
        const auto text = ParseStartupFailureText(box.request.text);
        ASSERT_TRUE(text) << box.request.text;
        EXPECT_EQ(text->className, c.className);
        EXPECT_EQ(text->module, "test_app");
        EXPECT_EQ(text->message, c.shownMessage);
    }
}

TEST_F(StartupFailure, AUnitWhoseInitialisationRaisesEndsAsRuntimeError217)
{
    const TUnit failingUnit{"Failing", [] { throw Exception("Unit failed"); }, nullptr};
    std::vector<TUnit> units(ProgramUnits().begin(), ProgramUnits().end());
    // Goes in before the last entry of the table, after the units the program depends on. The
    // table itself is constant, hence the copy.
    units.insert(units.end() - 1, failingUnit);
    bool mainBlockRan = false;

    const TProgramRun run = RunTheProgram(units, [&] { mainBlockRan = true; });

    EXPECT_FALSE(mainBlockRan);
    EXPECT_EQ(run.exitCode, 217);
    ASSERT_EQ(run.boxes.size(), 1u);
    const TMessageBoxRequest& box = run.boxes.front().request;
    EXPECT_EQ(box.caption, "Error");
    // This box gives only the number and the address: the exception's class and its message "Unit
    // failed" do not appear, unlike in the "Application Error" box.
    EXPECT_TRUE(std::regex_match(box.text, std::regex("Runtime error 217 at [0-9A-F]{8}"))) << box.text;
    EXPECT_EQ(box.icon, TMsgIcon::None);
    EXPECT_EQ(box.buttons, TMsgButtons::Ok);
    EXPECT_EQ(box.owner, nullptr);
}

} // namespace
