import type { KitShape } from '../types';
import { editStartValues, shapeEditRequests, shapeEditValid } from './shapeEdit';

const shape: KitShape = {
  id: { arkApp: 'database', arkType: 'oracle' },
  name: 'Oracle Database',
  domId: 'oracle',
  create: { heading: 'h', confirmHeading: 'c', required: [] },
  edit: {
    fields: [
      { name: 'db_user', kind: 'text', label: 'Oracle_OracleDatabaseUser' },
      { name: 'db_user_password', kind: 'password', label: 'Oracle_Password' },
      { name: 'listener', kind: 'multi', label: 'Listener_listeners', property: 'config.listeners' },
    ],
  },
};
const props = { ark_id: shape.id, db_user: 'scott', db_user_password: 'never-shown', config: { listeners: ['L1'] } };

describe('editing the properties of a kit told as data', () => {
  const start = editStartValues(shape, 'INTELLIGENT', props, false);

  it('starts from the resource, never from a held secret', () => {
    expect(start).toEqual({ switchback: 'INTELLIGENT', db_user: 'scott', db_user_password: '', listener: ['L1'] });
    expect(editStartValues(shape, 'INTELLIGENT', props, true)).not.toHaveProperty('switchback');
  });

  it.each([
    ['nothing changed', {}, false],
    ['a changed user', { db_user: 'tiger' }, true],
    ['an emptied user', { db_user: '' }, false],
    ['a typed password', { db_user_password: 's3cret' }, true],
    ['a changed listener list', { listener: ['L1', 'L2'] }, true],
    ['an emptied listener list', { listener: [] }, false],
  ])('Execute with %s: %s', (_case, change, valid) => {
    expect(shapeEditValid(shape)({ ...start, ...change }, start)).toBe(valid);
  });

  it('sends only changed values, one request per property', () => {
    const requests = shapeEditRequests(shape)('n1', 'ora', { ...start, switchback: 'AUTOMATIC', db_user_password: 'x' }, start);
    expect(requests).toEqual([
      { server: 'n1', tag: 'ora', property_name: 'switchback', requestBody: { switchback: 'AUTOMATIC' } },
      { server: 'n1', tag: 'ora', property_name: 'db_user_password', requestBody: { db_user_password: 'x' } },
    ]);
  });
});
