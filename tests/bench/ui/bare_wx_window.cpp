// One empty wx frame titled "bare wx window", shown until it is closed or
// the process is ended: the toolkit's own share of a wx program's memory.
#include <wx/app.h>
#include <wx/frame.h>

class BareApp : public wxApp {
 public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare wx window", wxDefaultPosition, wxSize(320, 240));
    frame->Show();
    return true;
  }
};

wxIMPLEMENT_APP(BareApp);
