#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
