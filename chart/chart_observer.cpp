#include "chart/chart_observer.h"

namespace {

ChartObserver nobody;
ChartObserver* active = &nobody;

}  // namespace

ChartObserver& ActiveChartObserver() { return *active; }
void UseChartObserver(ChartObserver& observer) { active = &observer; }
void UseNoChartObserver() { active = &nobody; }
