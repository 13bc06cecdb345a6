// Application->CreateForm: the global is set before the constructor runs,
// and emptied again, with nothing left behind, when construction fails.
#include "FrameForm.h"
#include "support/FormFixture.h"
#include "support/UiEnvironment.h"
#include "classes/Published.h"
#include "rtl/Exception.h"
#include "ui/Application.h"
#include "ui/Screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace {

// Declared ahead so that the global can stand before the class, whose inline constructor and
// AfterConstruction compare it with this.
class TSelfSeekingForm;
TSelfSeekingForm* SelfSeekingForm = nullptr;

// Looks itself up in its global while it is being built.
class TSelfSeekingForm : public TForm {
public:
    // The comparison runs once the TForm part is built and replaces the default false below. It is
    // true only if CreateForm stored the address of the new object before calling the constructor;
    // a global filled from the constructor's result would still be null here.
    explicit TSelfSeekingForm(TComponent* owner) : TForm(owner), foundInConstructor(SelfSeekingForm == this) {}
    const TClassInfo& ClassType() const override { return Class; }
    void AfterConstruction() override
    {
        // Noted before the inherited call, so the flag tells what the global held on entry,
        // whatever TForm does afterwards.
        foundInAfterConstruction = SelfSeekingForm == this;
        TForm::AfterConstruction();
    }
    bool foundInConstructor = false;
    bool foundInAfterConstruction = false;
    static const TClassInfo Class;
};

// Nothing in the class itself fails: the error comes from the description that the last test
// supplies for it, so it strikes while the properties are being read.
class TBrokenForm : public TForm {
public:
    using TForm::TForm;
    const TClassInfo& ClassType() const override { return Class; }
    static const TClassInfo Class;
};
TBrokenForm* BrokenForm = nullptr;

class TThrowingForm : public TForm {
public:
    // The TForm part is complete when this throws, so unwinding runs the TForm destructor but not
    // that of TThrowingForm. Whatever the base constructor registered has to be undone on that
    // path.
    explicit TThrowingForm(TComponent* owner) : TForm(owner) { throw EComponentError("No window today"); }
    const TClassInfo& ClassType() const override { return Class; }
    static const TClassInfo Class;
};
TThrowingForm* ThrowingForm = nullptr;

// No fixture in these tests gives this class a description, so creating it has to end in
// EResNotFound.
class TUndescribedForm : public TForm {
public:
    using TForm::TForm;
    const TClassInfo& ClassType() const override { return Class; }
    static const TClassInfo Class;
};
TUndescribedForm* UndescribedForm = nullptr;

// Only the address of TForm::Class is taken, so these tables do not depend on that object being
// initialised before them.
const TClassInfo TSelfSeekingForm::Class{.name = "TSelfSeekingForm", .parent = &TForm::Class,
                                         .construct = ConstructIn<TSelfSeekingForm>};
const TClassInfo TBrokenForm::Class{.name = "TBrokenForm", .parent = &TForm::Class,
                                    .construct = ConstructIn<TBrokenForm>};
const TClassInfo TThrowingForm::Class{.name = "TThrowingForm", .parent = &TForm::Class,
                                      .construct = ConstructIn<TThrowingForm>};
const TClassInfo TUndescribedForm::Class{.name = "TUndescribedForm", .parent = &TForm::Class,
                                         .construct = ConstructIn<TUndescribedForm>};

} // namespace

TEST(CreateForm, TheFormFindsItselfInItsGlobalWhileItIsBuilt)
{
    TFormFixture fixture("TSelfSeekingForm", "object SelfSeekingForm: TSelfSeekingForm\n  Caption = 'Seeker'\nend\n");
    // Application is shared by the tests of the program, so another form may already be the main
    // form. The checks on the main form apply only if this one is the first.
    const bool hadMainForm = Application->MainForm() != nullptr;
    const int owned = Application->ComponentCount();
    Application->CreateForm(TSelfSeekingForm::Class, SelfSeekingForm);
    // Fatal, as the lines below go through the pointer.
    ASSERT_NE(SelfSeekingForm, nullptr);
    EXPECT_TRUE(SelfSeekingForm->foundInConstructor);
    EXPECT_TRUE(SelfSeekingForm->foundInAfterConstruction);
    EXPECT_EQ(SelfSeekingForm->Caption(), "Seeker");
    EXPECT_EQ(SelfSeekingForm->Owner(), Application);
    if (!hadMainForm) {
        EXPECT_EQ(Application->MainForm(), SelfSeekingForm) << "the first form is the main form";
        EXPECT_TRUE(SelfSeekingForm->HandleAllocated());
        EXPECT_FALSE(SelfSeekingForm->Widget()->isVisible()) << "hidden until the loop shows it";
    }
    FreeAndNil(SelfSeekingForm);
    // The form is owned by Application, so freeing it must also take it off the owner's list and
    // bring the count back to where it began.
    EXPECT_EQ(Application->ComponentCount(), owned);
    if (!hadMainForm) {
        EXPECT_EQ(Application->MainForm(), nullptr) << "a freed main form is forgotten";
    }
}

TEST(CreateForm, ALaterFormDoesNotTakeOverTheMainForm)
{
    TFormFixture fixture("TSelfSeekingForm", "object SelfSeekingForm: TSelfSeekingForm\nend\n");
    // Locals serve as well as globals, since CreateForm fills whatever pointer it is given. Two
    // are needed to keep both forms of the one class alive.
    TSelfSeekingForm* first = nullptr;
    TSelfSeekingForm* second = nullptr;
    Application->CreateForm(TSelfSeekingForm::Class, first);
    // Read after the first form is made: this is either that form or one that was there before,
    // and the second must replace neither.
    TCustomForm* mainForm = Application->MainForm();
    Application->CreateForm(TSelfSeekingForm::Class, second);
    EXPECT_EQ(Application->MainForm(), mainForm);
    EXPECT_NE(Application->MainForm(), second);
    Free(second);
    Free(first);
}

TEST(CreateForm, AFailedConstructionEmptiesTheGlobalAndLeavesNothingBehind)
{
    // Panel1 is sound and comes first, so the failure at Panel2.Bogus finds a form that already
    // has a child to clean up.
    TFormFixture broken("TBrokenForm", "object BrokenForm: TBrokenForm\n"
                                       "  object Panel1: TPanel\n"
                                       "    Caption = 'kept'\n"
                                       "  end\n"
                                       "  object Panel2: TPanel\n"
                                       "    Bogus = 1\n"
                                       "  end\n"
                                       "end\n");
    // The three globals differ in type, so each case wraps its call and its null check in
    // functions. The error class is held by reference because type_info cannot be copied.
    struct TCase {
        const char* what;
        std::function<void()> create;
        std::function<bool()> globalEmpty;
        const std::type_info& errorClass;
        std::string message;
    };
    const TCase cases[] = {
        {"a description that fails", [] { Application->CreateForm(TBrokenForm::Class, BrokenForm); },
         [] { return BrokenForm == nullptr; }, typeid(EReadError), "Error reading Panel2.Bogus: Property Bogus does not exist"},
        {"a constructor that throws", [] { Application->CreateForm(TThrowingForm::Class, ThrowingForm); },
         [] { return ThrowingForm == nullptr; }, typeid(EComponentError), "No window today"},
        {"no description at all", [] { Application->CreateForm(TUndescribedForm::Class, UndescribedForm); },
         [] { return UndescribedForm == nullptr; }, typeid(EResNotFound), "Resource TUndescribedForm not found"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted afresh for each case, so that something left behind is reported under the case
        // that left it.
        const int owned = Application->ComponentCount();
        const int forms = Screen->FormCount();
        TCustomForm* mainForm = Application->MainForm();
        try {
            c.create();
            // Not fatal: if no exception comes, the checks below still run and show what was left.
            ADD_FAILURE() << "created";
        } catch (const Exception& e) {
            // The reference is to the base class, but typeid gives the class that was thrown.
            // EReadError must match exactly; a class derived from it would not do.
            EXPECT_STREQ(typeid(e).name(), c.errorClass.name());
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_TRUE(c.globalEmpty());
        EXPECT_EQ(Application->ComponentCount(), owned);
        EXPECT_EQ(Screen->FormCount(), forms);
        EXPECT_EQ(Application->MainForm(), mainForm);
    }
}
