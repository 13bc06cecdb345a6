// The normal run of the program: what start-up leaves, and how closing the
// main window takes everything down again.
#include "ProgramRun.h"
#include "ProgramTest.h"
#include "ShutdownProbe.h"
#include "Unit1.h"
#include "Unit2.h"

#include <memory>

namespace {

using StartupShutdown = ProgramTest;

TEST_F(StartupShutdown, StartUpMakesTheMainWindowAndTheDataModule)
{
    // The checks run inside the loop because the forms exist only during the run. A failed ASSERT
    // leaves just this callback, and the main window is closed all the same.
    const TProgramRun run = RunTheProgram(ProgramUnits(), MainBlockThen([] {
        ASSERT_NE(Form1, nullptr);
        ASSERT_NE(DataModule2, nullptr);
        EXPECT_EQ(Application->MainForm(), Form1);
        // Both pointers are cast to their common base so that they can be compared at all.
        EXPECT_NE(static_cast<TComponent*>(Application->MainForm()), static_cast<TComponent*>(DataModule2))
            << "a data module is no main window";
        EXPECT_EQ(Form1->Owner(), Application);
        EXPECT_EQ(DataModule2->Owner(), Application);
        EXPECT_TRUE(Form1->Widget()->isVisible()) << "the loop shows the main window";
    }));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.boxes.empty());
}

// Start-up sets up the connection and its two data sets without opening any of them. The
// connection uses a server cursor while the data sets use client cursors, so the settings must be
// checked separately.
TEST_F(StartupShutdown, TheDataModuleIsConfiguredAndClosed)
{
    RunTheProgram(ProgramUnits(), MainBlockThen([] {
        ASSERT_NE(DataModule2, nullptr);
        ASSERT_TRUE(DataModule2->ADOConnection1 && DataModule2->ADOQuery1 && DataModule2->ADOTable1);
        const TADOConnection& connection = *DataModule2->ADOConnection1;
        EXPECT_EQ(connection.CursorLocation(), clUseServer);
        EXPECT_TRUE(connection.LoginPrompt());
        EXPECT_FALSE(connection.Connected());
        for (const TCustomADODataSet* dataSet : {static_cast<TCustomADODataSet*>(DataModule2->ADOQuery1),
                                                 static_cast<TCustomADODataSet*>(DataModule2->ADOTable1)}) {
            EXPECT_EQ(dataSet->CursorLocation(), clUseClient) << dataSet->Name();
            EXPECT_FALSE(dataSet->Active()) << dataSet->Name();
        }
        // Asserted before the two lookups below, which need both indexes to be valid.
        ASSERT_EQ(connection.DataSetCount(), 2);
        EXPECT_EQ(connection.DataSets(0), DataModule2->ADOQuery1);
        EXPECT_EQ(connection.DataSets(1), DataModule2->ADOTable1);
    }));
}

// Undoing one initialisation leaves the thread initialised, undoing a second
// does not: start-up initialised it exactly twice.
TEST_F(StartupShutdown, ComIsInitialisedTwiceOnTheMainThread)
{
    RunTheProgram(ProgramUnits(), MainBlockThen([] {
        EXPECT_TRUE(IsComInitializedOnThisThread());
        CoUninitialize();
        EXPECT_TRUE(IsComInitializedOnThisThread()) << "initialised a second time";
        CoUninitialize();
        EXPECT_FALSE(IsComInitializedOnThisThread()) << "initialised no more than twice";
        // Restores the two initialisations taken away above, so that the shut-down finds the count
        // it expects and TearDown sees it balanced. S_OK marks the first one on the thread and
        // S_FALSE a repeated one.
        EXPECT_EQ(CoInitialize(nullptr), S_OK);
        EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    }));
}

TEST_F(StartupShutdown, ClosingTheMainWindowEndsWithZeroAndFreesTheModuleFirst)
{
    // The counts run on through the whole test process, so only the difference between before and
    // after belongs to this run.
    const TComObjectCounts connectionsBefore = AdoObjectCounts(CLSID_ADOConnection);
    const TComObjectCounts commandsBefore = AdoObjectCounts(CLSID_ADOCommand);
    // The probe has no owner and is made outside the program, so it survives the shut-down and can
    // be read afterwards. It is released through Free, like other components.
    std::unique_ptr<TShutdownProbe, decltype(&Free)> probe(new TShutdownProbe, &Free);

    const TProgramRun run = RunTheProgram(ProgramUnits(), MainBlockThen([&] {
        // Watching has to start inside the loop, when the components exist; the probe then hears
        // of each removal.
        for (TComponent* component : std::initializer_list<TComponent*>{Form1, DataModule2, DataModule2->ADOConnection1,
                                                                         DataModule2->ADOQuery1, DataModule2->ADOTable1})
            probe->Watch(component);
    }));

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.boxes.empty());
    // What was created last goes first: the data module before Form1, and within the module the
    // table, the query and then the connection. The module is listed ahead of its own parts
    // because a free notification is sent before the component is taken apart.
    const std::vector<std::string> order = {"DataModule2", "ADOTable1", "ADOQuery1", "ADOConnection1", "Form1"};
    EXPECT_EQ(probe->FreedNames(), order);
    for (const TFreedComponent& freed : probe->Freed())
        EXPECT_TRUE(freed.comInitialized) << freed.name << " freed before COM is uninitialised";

    const TComObjectCounts connections = AdoObjectCounts(CLSID_ADOConnection);
    const TComObjectCounts commands = AdoObjectCounts(CLSID_ADOCommand);
    // One run makes one connection and two commands, and releases the same numbers.
    EXPECT_EQ(connections.created - connectionsBefore.created, 1u);
    EXPECT_EQ(connections.destroyed - connectionsBefore.destroyed, 1u);
    EXPECT_EQ(commands.created - commandsBefore.created, 2u);
    EXPECT_EQ(commands.destroyed - commandsBefore.destroyed, 2u);
}

} // namespace
