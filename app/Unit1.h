/*
 * Declares the main form with its controls, its resize handler and the class record from which it
 * is created. The control pointers start null and are published by name in a table in the source
 * file, so a control added here needs an entry there as well.
 */
#pragma once
#include "ctrls/BitBtn.h"
#include "ctrls/DBGrid.h"
#include "ctrls/MonthCalendar.h"
#include "ctrls/PageControl.h"
#include "ctrls/Panel.h"
#include "ctrls/StatusBar.h"
#include "ctrls/TabSheet.h"
#include "rtl/Units.h"
#include "ui/Form.h"

class TForm1 : public TForm {
public:
    using TForm::TForm;

    TStatusBar* StatusBar1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TPanel* Panelcentral = nullptr;
    TPanel* Panel4 = nullptr;
    TMonthCalendar* MonthCalendar1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TTabSheet* TabSheet3 = nullptr;
    TTabSheet* TabSheet4 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    void PanelcentralResize(TObject* Sender);

    const TClassInfo& ClassType() const override;
    static const TClassInfo Class;
};

extern TForm1* Form1;
extern const TUnit Unit1;
