#pragma once

// The observers of a document (the run's, the network's), told of each change in the
// order they were added. An observer may add or remove observers, itself included, while
// it is told: one removed is not told any more, one added is told from the next change.

#include <algorithm>
#include <vector>

namespace tarquela {

template <typename Observer> class ObserverList {
public:
    void add(Observer* observer) { observers_.push_back(observer); }
    void remove(Observer* observer) { std::erase(observers_, observer); }

    template <typename Change>
    void notify(void (Observer::*told)(const Change&), const Change& change) {
        const std::vector<Observer*> observers = observers_;
        for (Observer* observer : observers) {
            if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) {
                (observer->*told)(change);
            }
        }
    }

private:
    std::vector<Observer*> observers_;
};

} // namespace tarquela
