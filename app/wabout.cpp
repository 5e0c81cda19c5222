/*
 * Fills a fixed-size form with a banner, an address, the build's date, time and version, and an OK
 * button, all in the constructor. The click and close handlers both end in the platform's hide
 * call, so the form object and its contents outlive each closing.
 */
#include "app/wabout.h"

#include "app/version.h"
#include "lib/lib_locale.h"
#include "lib/lib_tr.h"

#include <string>

namespace {
constexpr int32_t white = 0xFFFFFF;
constexpr int32_t blue = 0x0000FF;
} // namespace

TFabout::TFabout(Platform& platform) : Form("Fabout"), platform_(platform) {
    caption = OSTREL_TR_NOOP("Fabout", "About us");
    resizable = false;
    color = white;

    Image1.picture = "banner";
    Image1.width = 700;
    Image1.height = 200;
    Label1.caption = OSTREL_TR_NOOP("Fabout", "Visit us at");
    Label1.font_family = "Verdana";
    Label1.bold = true;
    Label1.pixel_size = 16;
    Label2.caption = OSTREL_TR_NOOP("Fabout", "www.ostrel.example");
    Label2.font_family = "Verdana";
    Label2.bold = true;
    Label2.underline = true;
    Label2.color = blue;
    Label2.pixel_size = 16;
    // fixed when the program is built, the same at every start of one build
    // the build date as the user's language writes it
    lb_date.caption = user_date_of_build(__DATE__);
    // The compiler fills in both macros when it translates this source file, so a build that
    // recompiles only other files leaves date and time as they were.
    lb_time.caption = __TIME__;
    lb_version.caption = ostrel_arg(ostrel_tr("Fabout", "Version %1"), program_version);
    Button1.caption = OSTREL_TR_NOOP("Fabout", "OK");
    Button1.is_default = true;

    Button1.on_click = [this] { Button1Click(); };
    on_close_query = [this] { return FormClose(); };

    // The grid has three columns: the banner spans them all, Label2 takes the last two.
    place(Image1, nullptr, 0, 0, 3);
    place(Label1, nullptr, 1, 0);
    place(Label2, nullptr, 1, 1, 2);
    place(lb_date, nullptr, 2, 0);
    place(lb_time, nullptr, 2, 1);
    place(lb_version, nullptr, 2, 2);
    place(Button1, nullptr, 3, 2);
}

void TFabout::Button1Click() {
    platform_.hide(*this);
}

bool TFabout::FormClose() {
    platform_.hide(*this);
    return true;
}
