#pragma once
// The main frame: the menu bar, the client area that holds the tool windows, start-up and exit.
#include <QString>
#include <vector>

#include "controls/Form.h"

class QMainWindow;
class QMdiArea;
class QMenuBar;

namespace vx {

class MainFrame : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "MDIForm1";
    MainFrame();
    ~MainFrame() override;

    void load() override;    // shows the frame, then StartMainFrame
    void unload() override;  // the frame's Unload step

    QMainWindow* mainWindow() const { return main_; }
    QMdiArea* clientArea() const { return area_; }
    QMenuBar* menuBar() const;

private:
    void showOnScreenNow();  // shown maximized and painted before the start-up runs

    QMainWindow* main_;
    QMdiArea* area_;
};

// The start-up sequence that runs when the main frame is loaded.
void StartMainFrame(MainFrame& frame);
// The windows that exit closes, in the order they are closed (every window except the splash).
const std::vector<QString>& ExitWindowList();
// The menu entry "Exit": closes every window of the exit list in order; the program then ends.
void UnloadAllWindows();
// Creates the main frame (which shows itself maximized, then runs the start-up) and brings it to the front.
MainFrame& OpenMainFrame();

}  // namespace vx
