#pragma once

// Every operation of the backend. Each answers later, on the main thread, through one of its two callbacks.
//
// The reply records are only declared here: include the header in backend/records/ that defines the ones you read.
// Where a record has the name of its operation, the record is the one outside the namespace.

#include "api/AccountApi.h"
#include "api/CourseApi.h"
#include "api/ShopApi.h"
#include "api/StatisticsApi.h"
#include "records/ResponseData.h"
