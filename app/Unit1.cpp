/*
 * Describes the main form to the class library: one table pairs published names with control
 * members, another names the resize handler, and the class record joins both to the parent class
 * and a constructor. Code that has only the record can thus create the form and reach its members
 * by name. The handler moves the calendar whenever the central panel reports a new size.
 */
#include "Unit1.h"

#include "classes/Published.h"
#include "rtl/WrappingArithmetic.h"

TForm1* Form1 = nullptr;

namespace {

constexpr TFieldInfo Fields[] = {
    PublishedField<&TForm1::StatusBar1>("StatusBar1"),
    PublishedField<&TForm1::Panel1>("Panel1"),
    PublishedField<&TForm1::Panel2>("Panel2"),
    PublishedField<&TForm1::Panel3>("Panel3"),
    PublishedField<&TForm1::Panelcentral>("Panelcentral"),
    PublishedField<&TForm1::Panel4>("Panel4"),
    PublishedField<&TForm1::MonthCalendar1>("MonthCalendar1"),
    PublishedField<&TForm1::DBGrid1>("DBGrid1"),
    PublishedField<&TForm1::PageControl1>("PageControl1"),
    PublishedField<&TForm1::TabSheet1>("TabSheet1"),
    PublishedField<&TForm1::TabSheet2>("TabSheet2"),
    PublishedField<&TForm1::TabSheet3>("TabSheet3"),
    PublishedField<&TForm1::TabSheet4>("TabSheet4"),
    PublishedField<&TForm1::BitBtn1>("BitBtn1"),
};

constexpr TMethodInfo Methods[] = {
    PublishedMethod<&TForm1::PanelcentralResize>("PanelcentralResize"),
};

} // namespace

const TClassInfo TForm1::Class{
    .name = "TForm1",
    .parent = &TForm::Class,
    .fields = Fields,
    .methods = Methods,
    .construct = ConstructIn<TForm1>,
};

const TClassInfo& TForm1::ClassType() const
{
    return Class;
}

void TForm1::PanelcentralResize(TObject* /*Sender*/)
{
    // A panel 779 wide and a calendar 154 high give 779 - 154 - 40 = 585.
    MonthCalendar1->SetLeft(WrappingSubtract(WrappingSubtract(Panelcentral->Width(), MonthCalendar1->Height()), 40));
}

constinit const TUnit Unit1{"Unit1", nullptr, nullptr};
