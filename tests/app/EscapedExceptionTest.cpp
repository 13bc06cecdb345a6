// An exception that escapes an event handler while the program runs is shown
// with the application title, and the program goes on.
#include "ProgramRun.h"
#include "ProgramTest.h"
#include "Unit1.h"
#include "rtl/Exception.h"

#include <string>
#include <vector>

namespace {

// An OnResize handler that fails with its message.
class TFailingHandler : public TObject {
public:
    explicit TFailingHandler(std::string message) : m_message(std::move(message)) {}

    // The event holds a plain pointer to this object, so it must be taken off the panel before the
    // object goes.
    TNotifyEvent Event() { return {this, &Raise}; }

private:
    static void Raise(TObject& self, TObject*) { throw Exception(static_cast<TFailingHandler&>(self).m_message); }

    std::string m_message;
};

struct TEscapeCase {
    std::string message;
    std::string shown;
};

// The running program and a failing start-up differ here: a start-up failure shows "Bad!" as
// "Bad!.".
const TEscapeCase EscapeCases[] = {
    {"Bad", "Bad."},
    {"Bad!", "Bad!"}, // "!" sorts before ".": no full stop while running
};

using EscapedException = ProgramTest;

TEST_F(EscapedException, FromAResizeHandlerIsShownAndTheProgramGoesOn)
{
    const void* applicationWindow = nullptr;
    int clientWidth = 829;
    const TProgramRun run = RunTheProgram(ProgramUnits(), MainBlockThen([&] {
        // Kept for the owner check after the run, when Application is null again; it is only
        // compared, never dereferenced.
        applicationWindow = Application->Window();
        const TNotifyEvent ownHandler = Form1->Panelcentral->OnResize();
        for (const TEscapeCase& c : EscapeCases) {
            TFailingHandler failing(c.message);
            Form1->Panelcentral->SetOnResize(failing.Event());
            // Each case needs a width of its own, 830 and then 831, because an unchanged size
            // would not call the handler.
            ResizeMainWindow(++clientWidth, 555);
            // Puts the program's handler back before `failing` leaves its scope, and so that the
            // last resize below tests that handler: 974 - 194 = 780.
            Form1->Panelcentral->SetOnResize(ownHandler);
        }
        ResizeMainWindow(974 + 50, 555);
        EXPECT_EQ(Form1->MonthCalendar1->Left(), 780) << "the program's own handler still runs";
    }));

    EXPECT_EQ(run.exitCode, 0);
    // Stops here on a wrong count, since the loop uses the box index to look up the case.
    ASSERT_EQ(run.boxes.size(), std::size(EscapeCases));
    for (size_t i = 0; i < run.boxes.size(); ++i) {
        SCOPED_TRACE(EscapeCases[i].message);
        const TMessageBoxRequest& box = run.boxes[i].request;
        EXPECT_EQ(box.caption, "Test_app") << "the application title, from the executable's name";
        EXPECT_EQ(box.text, EscapeCases[i].shown);
        EXPECT_EQ(box.icon, TMsgIcon::Error);
        EXPECT_EQ(box.buttons, TMsgButtons::Ok);
        EXPECT_EQ(box.owner, applicationWindow);
        EXPECT_EQ(run.boxes[i].visibleWindows, std::vector<std::string>{"Form1"}) << "shown over the running program";
    }
}

} // namespace
