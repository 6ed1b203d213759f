#pragma once

namespace engine {

class Services;

// Lets another thread use the services of a running application while this lives. They are made for one thread at a
// time, so the two must take turns.
class BorrowedServices {
public:
    explicit BorrowedServices(Services& services);
    ~BorrowedServices();
    BorrowedServices(const BorrowedServices&) = delete;
    BorrowedServices& operator=(const BorrowedServices&) = delete;
};

}  // namespace engine
