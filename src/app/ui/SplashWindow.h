#pragma once
// The splash window: any click on it or any key that types a character closes it and opens the
// main frame.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"

namespace vx {

class SplashWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmSplash";
    SplashWindow();
    void load() override;  // ShowSplashLabel
    void unload() override;

    // Shows the splash centred on the screen.
    void showCentered();
    // Closes the splash and opens the main frame (whose creation runs the start-up).
    void DismissSplash();
    // The same steps as DismissSplash; nothing in the program runs it.
    void DismissSplashTwin();

    PictureBox* Picture1;
    Label* Image1;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;
    Label* Label6;  // the edition label

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool dismissed_ = false;
};

}  // namespace vx
