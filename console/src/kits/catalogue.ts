// The kit catalogue: every kit descriptor, registered once at start-up in catalogue order.
// Kits add their descriptor here; identities without one get the base behaviour.
import { registerKit } from './registry';
import type { BaseKitDescriptor } from './BaseKitDescriptor';

import { createGenAppDescriptor } from './genApp';

const CATALOGUE: (() => BaseKitDescriptor)[] = [createGenAppDescriptor];

let registered = false;

export function registerKits(): void {
  if (registered) return;
  registered = true;
  for (const create of CATALOGUE) registerKit(create());
}
