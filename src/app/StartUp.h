#pragma once

// Start-up's first step: the application's name, under which the settings and the taskbar know
// it. Window titles stay exactly the screens' captions: no display name is set, which the
// platform would append to every title.
void setApplicationTitle();
