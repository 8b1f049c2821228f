// The kit registry: descriptors registered once at start-up, looked up by application and resource
// type (first exact match); a kit without a descriptor gets a fresh base descriptor.
import type { StatusRecord } from '../core/api/types';
import { installKitLookup } from '../core/store/qv/kitIdentity';
import type { ArkId } from '../operations/kitform/types';
import { installKitActionLookup } from '../views/menus/kitActions';
import { BaseKitDescriptor } from './BaseKitDescriptor';

interface Registration {
  id: ArkId;
  descriptor: BaseKitDescriptor;
}

const registrations: Registration[] = [];

export function registerKit(descriptor: BaseKitDescriptor): void {
  registrations.push({ id: descriptor.getId(), descriptor });
}

export function findKitDescriptor(arkApp: string | undefined, arkType: string | undefined): BaseKitDescriptor {
  const found = registrations.find(({ id }) => id.arkApp === arkApp && id.arkType === arkType);
  return found?.descriptor ?? new BaseKitDescriptor();
}

export function findKitDescriptorById(arkId: ArkId | undefined): BaseKitDescriptor {
  return findKitDescriptor(arkId?.arkApp, arkId?.arkType);
}

/** The descriptor of the resource with that tag on that server, or nothing when it is not reported. */
export function descriptorForResource(allStatus: Record<string, StatusRecord>, server: string, tag: string): BaseKitDescriptor | undefined {
  const resource = allStatus[server]?.resources.find((r) => r.tag === tag);
  return resource ? findKitDescriptor(resource.application, resource.resource) : undefined;
}

/** For tests: forget every registration. */
export function clearKitRegistry(): void {
  registrations.length = 0;
}

// The store names a resource's kit, and the tree menus offer its actions, through the registry.
installKitLookup((application, resourceType) => findKitDescriptor(application, resourceType).getId());
installKitActionLookup((application, resourceType) => {
  const descriptor = findKitDescriptor(application, resourceType);
  const actions = descriptor.hasKitAction();
  return {
    keepsKitStates: descriptor.hasKitState(),
    MenuEntries: actions ? descriptor.getKitActionMenuItems() : undefined,
    Action: actions ? descriptor.getKitActionComponent() : undefined,
  };
});
