/*
 * Plain arithmetic on the values passed in; the score keeper does the reading and storing around
 * these calls.
 */
#include "games/score_rules.h"

#include <climits>

int countOneMoreGame(int storedCount) {
  if (storedCount < 0) return 1;
  return storedCount == INT_MAX ? INT_MAX : storedCount + 1;
}

float addToTotal(float total, float points) { return total + points; }

int addToTotal(int total, int points) {
  // Added as long long, because INT_MAX + 50 would overflow an int before it could be compared.
  const long long sum = static_cast<long long>(total) + points;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

double bestPlayCouldLeave(double storedBest, double highestBest) {
  return storedBest >= 0 && storedBest <= highestBest ? storedBest : 0;
}

bool beatsBest(double points, double best) { return best > 0 ? points > best : points > 0; }
