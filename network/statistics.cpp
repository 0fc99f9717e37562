#include "statistics.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <cmath>

namespace tarquela::network {

double normalQuantile(double p) {
    return boost::math::quantile(boost::math::normal_distribution<double>(), p);
}

double chiSquaredQuantile(double p, double degreesOfFreedom) {
    return boost::math::quantile(boost::math::chi_squared_distribution<double>(degreesOfFreedom),
                                 p);
}

double tauQuantile(double p, double degreesOfFreedom) {
    const double t = boost::math::quantile(
        boost::math::students_t_distribution<double>(degreesOfFreedom - 1), p);
    return t * std::sqrt(degreesOfFreedom) / std::sqrt(degreesOfFreedom - 1 + t * t);
}

} // namespace tarquela::network
