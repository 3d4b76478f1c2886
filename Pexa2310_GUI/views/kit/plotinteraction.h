// How every plot of the views answers the mouse, for the views' own plot
// slots to call with the sending plot:
// - press and wheel: while the bottom axis line is selected, dragging and
//   zooming follow it only; else while the left axis line is, that one; else
//   both directions;
// - after a selection by the user: an axis line or its tick labels selected
//   on the bottom or top axis selects both parts on both (left and right
//   likewise), and a graph and its legend item are selected together;
// - double click: the axes fit the data, with one of two margins;
// - right click: a context menu opened at the click, deleted when it closes.
// Also the hidden "Signal Clipping" text and queued replots. A plot that
// draws after each record asks for a queued replot, which the frame clock
// (frameclock.h) makes at most once per screen frame and only while the
// plot is visible, while every record's data still goes in.
#ifndef PLOTINTERACTION_H
#define PLOTINTERACTION_H

#include <QList>

class QCPGraph;
class QCPItemText;
class QCustomPlot;
class QFont;
class QMenu;
class QObject;
class QPoint;
class QWidget;

namespace viewkit {

// The sender of a plot slot as a plot; nullptr when it is not one (such
// senders are ignored).
QCustomPlot *senderPlot(QObject *sender);

// mousePress: the drag rule; mouseWheel: the zoom rule.
void limitDragToSelectedAxis(QCustomPlot *plot);
void limitZoomToSelectedAxis(QCustomPlot *plot);
// selectionChangedByUser: axes with their mirror axes, graphs with their legend items.
void coupleSelection(QCustomPlot *plot);

// The margin a double-click fit adds around the data.
enum class FitMargin {
    One,                  // 1 on each side of both axes
    TenthOfSmallestKey    // 0.1 x the smallest key, the same on both axes
};
// Fits the bottom and left axes to the points of graphs (every graph of the
// plot when empty) and queues a replot. Minima start at 1000000 and maxima
// at -100000; when the smallest key is still 1000000 (no point) nothing
// changes and the result is false.
bool fitAxesToData(QCustomPlot *plot, FitMargin margin, const QList<QCPGraph *> &graphs = {});

// A context menu for plot, deleted when it closes; fill it, then pop it up
// at the click position pos (plot coordinates).
QMenu *newContextMenu(QWidget *plot);
void popUpContextMenu(QMenu *menu, QWidget *plot, const QPoint &pos);

// The hidden "Signal Clipping" text: red, the view's font family at 20 pt,
// centred on the middle of the axis rectangle. Owned by the plot.
QCPItemText *addClippingText(QCustomPlot *plot, const QFont &viewFont);

// Replot at the next frame of the frame clock while plot is visible (at
// once when it is shown); several requests make one.
void queueReplot(QCustomPlot *plot);

} // namespace viewkit

#endif // PLOTINTERACTION_H
