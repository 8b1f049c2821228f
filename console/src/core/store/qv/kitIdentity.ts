// Finds the identity of the kit that handles a resource. The kit catalogue installs its own
// lookup (with its base descriptor as fallback); until then a resource's own application and
// resource type stand for its kit.

export interface ArkId {
  arkApp: string;
  arkType: string;
}

type KitLookup = (application: string, resourceType: string) => ArkId;

let lookup: KitLookup = (application, resourceType) => ({ arkApp: application, arkType: resourceType });

export function installKitLookup(next: KitLookup): void {
  lookup = next;
}

export function kitIdentityOf(application: string, resourceType: string): ArkId {
  return lookup(application, resourceType);
}
