// The catalog of this language: its sections merged in a fixed order (no key in two sections).
import createWizard from './createWizard';
import extend from './extend';
import general from './general';
import genApp from './genApp';
import kitCatalogue from './kitCatalogue';
import loading from './loading';
import lifecycle from './lifecycle';
import operations from './operations';
import server from './server';
import tree from './tree';
import resourceProperties from './resourceProperties';
import editProperties from './editProperties';

const catalog: Record<string, string> = {
  ...general, ...server, ...operations, ...tree, ...extend, ...genApp, ...resourceProperties, ...editProperties,
  ...createWizard, ...kitCatalogue, ...loading, ...lifecycle,
};

export default catalog;
