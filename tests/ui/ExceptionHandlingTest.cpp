// Escaped exceptions reach the application's default handling, whether handed
// over directly or thrown by a handler of an event that Qt dispatched.
#include "FrameForm.h"
#include "support/UiEnvironment.h"
#include "rtl/Exception.h"
#include "rtl/RaisedObject.h"
#include "ui/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

// A raised object that is no Exception.
struct TOddThing {
    int code = 3;
};

namespace {

// One raised object and the box it should lead to. The text is a regular expression, so a literal
// full stop is written escaped. When shown is false, the fields after it are not looked at.
struct TShownCase {
    std::string what;
    std::function<void()> raise;
    bool shown;
    std::string caption;
    std::string textPattern;
    bool ownedByApplication;
    TMsgModality modality;
};

// A function rather than a constant table, because the title is read from Application when a test
// asks for the cases.
std::vector<TShownCase> ShownCases()
{
    const std::string title = Application->Title();
    // The message is captured by value, since the function that is returned outlives this call.
    const auto exception = [](std::string message) { return [message] { throw Exception(message); }; };
    return {
        {"exclamation mark kept", exception("Bad!"), true, title, "Bad!", true, TMsgModality::Application},
        {"full stop added", exception("Bad"), true, title, "Bad\\.", true, TMsgModality::Application},
        {"empty stays empty", exception(""), true, title, "", true, TMsgModality::Application},
        {"no second full stop", exception("Bad."), true, title, "Bad\\.", true, TMsgModality::Application},
        {"derived class, same rule", [] { throw EReadError("Stream read error"); }, true, title, "Stream read error\\.",
         true, TMsgModality::Application},
        {"abort is silent", [] { throw EAbort("Operation aborted"); }, false, "", "", false, TMsgModality::Application},
        {"no Exception: the start-up failure text", [] { RaiseObject(TOddThing{}); }, true, "Application Error",
         "Exception TOddThing in module test_ui at [0-9A-F]{8}\\.\r\n\r\n", false, TMsgModality::Task},
    };
}

void ExpectShown(const TShownCase& c)
{
    const auto& boxes = RecordedBoxes().Requests();
    if (!c.shown) {
        EXPECT_TRUE(boxes.empty());
        return;
    }
    // Fatal because front() on an empty list is undefined. It leaves just this helper, and the
    // calling loop goes on with its next case.
    ASSERT_EQ(boxes.size(), 1u);
    const TMessageBoxRequest& box = boxes.front();
    EXPECT_EQ(box.caption, c.caption);
    // The whole text has to match: for the pattern "Bad\\." neither "Bad" nor "Bad.." passes.
    EXPECT_TRUE(std::regex_match(box.text, std::regex(c.textPattern))) << "text: " << box.text;
    EXPECT_EQ(box.icon, TMsgIcon::Error);
    EXPECT_EQ(box.buttons, TMsgButtons::Ok);
    EXPECT_EQ(box.modality, c.modality);
    if (c.ownedByApplication) {
        EXPECT_EQ(box.owner, Application->Window());
    }
}

class ExceptionHandlingTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRecordings(); }
    void TearDown() override { ResetRecordings(); }
};

} // namespace

TEST_F(ExceptionHandlingTest, HandedOverDirectly)
{
    for (const TShownCase& c : ShownCases()) {
        SCOPED_TRACE(c.what);
        // Without this, the boxes of earlier cases would add up and the expected count of one
        // would fail from the second case on.
        ResetRecordings();
        try {
            c.raise();
        } catch (...) {
            // Has to be called inside the catch block, where the exception is still current. The
            // catch takes everything because TOddThing does not derive from Exception.
            Application->HandleException(std::current_exception());
        }
        ExpectShown(c);
    }
}

TEST_F(ExceptionHandlingTest, ThrownByAHandlerOfAQtEventAndTheProgramGoesOn)
{
    TFrameFormPtr form = BuildFrameForm();
    form->Show();
    QApplication::processEvents();
    // The client starts 829 wide, and each case adds one before resizing, so the seven cases run
    // from 830 to 836. A repeated size would raise no OnResize and nothing would be thrown.
    int width = 829;
    for (const TShownCase& c : ShownCases()) {
        SCOPED_TRACE(c.what);
        ResetRecordings();
        form->duringResize = c.raise;
        ResizeClient(*form, ++width, 555);
        // The handler counts before it calls duringResize, so the call is counted even though it
        // ends in an exception.
        EXPECT_EQ(form->resizeCount, 1);
        ExpectShown(c);
        form->resizeCount = 0;
    }
    // Emptied so that the last resize throws nothing and shows plain layout: 1000 - 50 = 950 wide
    // and 700 - 69 = 631 high for the central panel.
    form->duringResize = nullptr;
    ResizeClient(*form, 1000, 700);
    EXPECT_EQ(form->resizeCount, 1);
    EXPECT_EQ(form->Panelcentral->BoundsRect(), Bounds(25, 25, 950, 631));
    EXPECT_EQ(form->Panel4->BoundsRect(), Bounds(975, 25, 25, 631)) << "aligned again after the failures";
}
