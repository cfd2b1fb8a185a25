// The karvelo executable: the application object and the program's entry.
#include "ui/wx/base_template_app_wx.h"

wxIMPLEMENT_APP(karvelo::CBaseTemplateApp);
