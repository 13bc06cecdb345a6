// Painting our month calendar once, against Qt's calendar widget of the same
// size and font, both rendered into an image.
#include "ctrls/CalendarView.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize DesignSize(191, 154);

QFont WindowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

// Shown off screen so that both widgets are polished and laid out as in use.
void PrepareWidget(QWidget& widget)
{
    widget.setFont(WindowFont());
    widget.resize(DesignSize);
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
}

void RenderRepeatedly(benchmark::State& state, QWidget& widget)
{
    QImage image(DesignSize, QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
    for (auto _ : state) {
        widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void PaintCalendarView(benchmark::State& state)
{
    TCalendarView view;
    view.SetDate({2004, 10, 22});
    view.SetToday({2004, 10, 25});
    PrepareWidget(view);
    RenderRepeatedly(state, view);
}

void PaintQtCalendarWidget(benchmark::State& state)
{
    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2004, 10, 22));
    PrepareWidget(calendar);
    RenderRepeatedly(state, calendar);
}

BENCHMARK(PaintCalendarView);
BENCHMARK(PaintQtCalendarWidget);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
