// quor: judges and acts out the sentences of a tagged Chinese text.
#include "driver/main_routine.h"
#include "platform/platform.h"
#include "world/world.h"

int main() {
    quor::platform::Platform os(quor::platform::Settings::fromEnvironment());
    quor::World world(os);
    const int status = quor::runMainRoutine(world);
    os.console.flush();
    return status;
}
