#pragma once
// Runs the real program in this process: its unit table, its four steps, the
// message loop on the offscreen platform, and the shut-down. Message boxes are
// recorded, together with the program's windows visible while each was up.
#include "rtl/RecordingMessageBoxService.h"
#include "rtl/Units.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// The unit table as the program has it.
std::span<const TUnit> ProgramUnits();

// The program's main block; `whileRunning` is called once the loop runs, and
// then the main window is closed the way the window manager closes it.
std::function<void()> MainBlockThen(std::function<void()> whileRunning);

// Closes the main window through its window, as the window manager's close does.
void CloseMainWindow();

// Gives the main window a new client size through Qt, as the user's drag does.
void ResizeMainWindow(int clientWidth, int clientHeight);

struct TShownBox {
    TMessageBoxRequest request;
    std::vector<std::string> visibleWindows; // titles of the visible top-level windows
};

struct TProgramRun {
    int exitCode = -1;
    std::vector<TShownBox> boxes;
};

// Runs the program with `units` and `mainBlock`; `whileBoxShown` is called
// while each box is up. Form1 and DataModule2 start empty.
TProgramRun RunTheProgram(std::span<const TUnit> units, const std::function<void()>& mainBlock,
                          const std::function<void()>& whileBoxShown = {});
