// The shared form shape of the kits: a kit told as data becomes a full descriptor.
export { ShapeKitDescriptor } from './ShapeKitDescriptor';
export type * from './types';
export { FieldRow, SummaryLine } from './FieldRow';
export { PanelRow, UnexpectedProperties, isKitRecord } from './properties/ShapePanel';
export { ShapeInput } from './ShapeInput';
export { summaryValue, HIDDEN_SECRET } from './summaryValue';
export { text, list, valueAt } from './shapeRules';
export { useCreateRefusal } from './create/useCreateRefusal';
export { validateStep } from './create/shapeCreateSteps';
export { fieldEnabled } from './shapeRules';
export { KitEditResult, type ResultValueRow } from './edit/KitEditResult';
export { PanelListRows } from './properties/PanelListRows';
