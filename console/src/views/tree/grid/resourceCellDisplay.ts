// The display of a resource cell, as its kit decides; kits without their own rule use the base one.
import { baseCellDisplay, type CellDisplay } from '../model/cellDisplay';
import type { ResourceItem } from '../model/types';

export function resourceCellDisplay(item: ResourceItem): CellDisplay {
  return baseCellDisplay(item.status, item.kitStatus);
}
