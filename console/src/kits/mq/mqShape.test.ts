import { describe, expect, it } from 'vitest';
import { fieldsComplete, optionsParameters } from '../shape/shapeRules';
import { MQ_SHAPE } from './MqDescriptor';

describe('MQ option step', () => {
  const options = MQ_SHAPE.create.options ?? [];
  const form = { queue_manager: 'QMEMPTY', protect_listener: 'Yes', channel: '', ip_resource: '', tag: 'mq-QMEMPTY', switchback: 'INTELLIGENT' };

  it('lets a queue manager without server connection channels go on', () => {
    expect(fieldsComplete(options, form)).toBe(true);
  });

  it('leaves an empty channel and the none IP resource out of validation', () => {
    const parameters = optionsParameters(MQ_SHAPE, form);
    expect(parameters).not.toHaveProperty('channel');
    expect(parameters).not.toHaveProperty('ip_resource');
    expect(optionsParameters(MQ_SHAPE, { ...form, channel: 'APP.SVRCONN' })).toMatchObject({ channel: 'APP.SVRCONN' });
  });
});
