#include "Replay.h"

void replay(ReportCanvas &canvas, const QList<DrawnText> &texts)
{
    int page = 1;
    for (const DrawnText &t : texts) {
        for (; page < t.page; ++page)
            canvas.newPage();
        canvas.setFont(t.font, t.size);
        canvas.setBold(t.bold);
        canvas.gotoXY(t.x, t.y);
        canvas.print(t.text);
    }
}
