// The program: its units in initialisation order, and the main block.
#include "Unit1.h"
#include "Unit2.h"
#include "ado/ADODBUnit.h"
#include "ado/DBTablesUnit.h"
#include "com/ComObjUnit.h"
#include "ctrls/CtrlsUnit.h"
#include "rtl/SystemUnit.h"
#include "ui/Application.h"
#include "ui/FormsUnit.h"

namespace {

// The library units come before the program's own; the last entry carries just the program's name,
// with no initialization or finalization routine.
const TUnit ProgramUnits[] = {
    SystemUnit, ComObjUnit, FormsUnit, CtrlsUnit, ADODBUnit, DBTablesUnit, Unit2, Unit1,
    {"dbfront", nullptr, nullptr},
};

} // namespace

int main()
{
    return RunProgram(ProgramUnits, [] {
        Application->Initialize();
        Application->CreateForm(TForm1::Class, Form1);
        // DataModule2 is still null while the form above is being created.
        Application->CreateForm(TDataModule2::Class, DataModule2);
        Application->Run();
    });
}
