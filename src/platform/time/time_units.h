// Clocks and durations. <chrono> itself cannot be included: it holds a unit suffix
// that has no GBK form, and every text of this program is compiled to GBK. <thread>
// brings the clocks and durations without it.
#pragma once
#include <thread>
