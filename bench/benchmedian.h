#pragma once

#include <algorithm>
#include <vector>

// Middle sample; -1 for none.
inline double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? -1 : samples[samples.size() / 2];
}
