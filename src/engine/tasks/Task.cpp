/*
 * Finds the type behind a stored exception by rethrowing and catching it, so that a cancelled task
 * can be told from a failed one.
 */
#include "engine/tasks/Task.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine::detail {

// The pointer must not be null, since rethrow_exception requires an exception; Task checks for one
// before calling.
bool IsCancellation(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const OperationCanceled&) {
    return true;
  } catch (...) {
    return false;
  }
}

void ReportUnobservedTaskException(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const OperationCanceled&) {
    // A cancelled routine is an expected ending, not a fault.
  } catch (const std::exception& error) {
    Log::Error(std::string("[Task] Unobserved exception: ") + error.what());
  } catch (...) {
    Log::Error("[Task] Unobserved exception of unknown type");
  }
}

}  // namespace engine::detail
