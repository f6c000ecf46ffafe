#include "drop/DropRequest.h"

DropRequest& TheDropRequest() {
  static DropRequest request;
  return request;
}
