/*
 * Launches the app, plays the steps of tour.txt and expects no complaints.
 */
#include "support/journey_test.h"

namespace {

using Tour = testing_support::JourneyTest;

TEST_F(Tour, ThatTakesTheReadmePicturesRunsWithoutAComplaint) {
  Launch();
  RunScript("tour.txt");
  EXPECT_THAT(complaints, ::testing::IsEmpty());
}

}  // namespace
