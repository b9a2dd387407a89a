#include "chart/chart_observer.h"

#include "platform/console/move_replay.h"

namespace {

ChartObserver nobody;
ChartObserver* active = &nobody;

}  // namespace

// A demonstration caught up to a move runs its moves again unseen: nobody hears of them.
ChartObserver& ActiveChartObserver() { return CatchingUp() ? nobody : *active; }
void UseChartObserver(ChartObserver& observer) { active = &observer; }
void UseNoChartObserver() { active = &nobody; }
