#pragma once
// Open/Save Image: opens a picture file into the view window and saves the view picture.
#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace vx {

class Form47 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form47";
    Form47();

    CommandButton* Command3;  // "Open"
    CommandButton* Command4;  // "Save"
};

}  // namespace vx
